#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace korvo::shortcuts {

enum class Shortcut { kScreenshot, kRecording, kOpenMain, kExtractText, kTranslate, kExplain };

struct ShortcutRow {
  Shortcut id;
  std::string_view store_key;
  std::string_view conflicts_key;
  std::string_view unregister_command;
  // The default, then the fallbacks.
  std::vector<std::string_view> suggestions;
};

inline const std::array<ShortcutRow, 6> kShortcutTable = {{
    {Shortcut::kScreenshot,
     "shortcut_screenshot",
     "shortcut_conflicts",
     "unregister_screenshot_shortcut",
     {"Alt+Z", "Shift+Alt+A", "Shift+Ctrl+A", "Ctrl+Alt+A"}},
    {Shortcut::kRecording,
     "shortcut_recording",
     "recording_shortcut_conflicts",
     "unregister_recording_shortcut",
     {"Alt+R", "Shift+Alt+R", "Shift+Ctrl+R", "Ctrl+Alt+R"}},
    {Shortcut::kOpenMain,
     "shortcut_open_main",
     "open_main_shortcut_conflicts",
     "unregister_open_main_shortcut",
     {"Ctrl+Shift+X", "Ctrl+Shift+D", "Ctrl+Shift+S"}},
    {Shortcut::kExtractText,
     "shortcut_extract_text",
     "extract_text_shortcut_conflicts",
     "unregister_extract_text_shortcut",
     {"Ctrl+Shift+T"}},
    {Shortcut::kTranslate,
     "shortcut_translate",
     "translate_shortcut_conflicts",
     "unregister_translate_shortcut",
     {"Ctrl+Shift+F"}},
    {Shortcut::kExplain,
     "shortcut_explain",
     "explanation_shortcut_conflicts",
     "unregister_explain_shortcut",
     {"Ctrl+Shift+J"}},
}};

}  // namespace korvo::shortcuts
