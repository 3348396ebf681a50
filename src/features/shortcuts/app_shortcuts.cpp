#include "features/shortcuts/app_shortcuts.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

namespace korvo::shortcuts {
namespace {

constexpr std::string_view kKey = "appShortcuts";

constexpr std::pair<std::string_view, std::string_view> kToolDefaults[] = {
    {"tools_shortcut_rectangle", "Digit1"},
    {"tools_shortcut_ellipse", "Digit2"},
    {"tools_shortcut_arrow", "Digit3"},
    {"tools_shortcut_brush", "Digit4"},
    {"tools_shortcut_mosaic", "Digit5"},
    {"tools_shortcut_text", "Digit6"},
    {"tools_shortcut_highlight", "Digit7"},
    {"tools_shortcut_serial_number", "Digit8"},
    {"tools_shortcut_color_picker", "Digit9"},
    {"tools_shortcut_extract_text", "KeyT"},
    {"tools_shortcut_translate", "KeyF"},
    {"tools_shortcut_explain", "KeyJ"},
    {"tools_shortcut_long_screenshot", "KeyC"},
    {"tools_shortcut_with_wrap", "KeyK"},
    {"tools_shortcut_pin", "KeyR"},
    {"tools_shortcut_save_as", "KeyS"},
    {"tools_shortcut_copy_to_clipboard", "Enter"},
};

Json read_entries(const Store& store) {
  const auto is_entry = [](const Json& entry) {
    return entry.is_object() && entry.value("type", Json()).is_string() &&
           entry.value("shortcut", Json()).is_string();
  };
  const Json stored = store.get_store_value(kKey, nullptr);
  Json entries = Json::array();
  std::copy_if(stored.begin(), stored.end(), std::back_inserter(entries), is_entry);
  return entries;
}

// Appended with `shortcut` when the list has no entry of this type.
Json& entry_of(Json& entries, std::string_view type, std::string_view shortcut, bool is_global) {
  for (Json& entry : entries) {
    if (text_member(entry, "type") == type) return entry;
  }
  return entries.emplace_back(
      Json{{"shortcut", shortcut}, {"type", type}, {"isGlobal", is_global}});
}

}  // namespace

void init_app_shortcuts(Store& store) {
  Json entries = read_entries(store);
  for (const auto& [type, key] : kToolDefaults) entry_of(entries, type, key, false);
  store.set_store_value(kKey, std::move(entries));
}

void mirror_global_shortcut(Store& store, std::string_view store_key,
                            std::string_view combination) {
  Json entries = read_entries(store);
  entry_of(entries, store_key, combination, true)["shortcut"] = combination;
  store.set_deferred(kKey, std::move(entries));
}

}  // namespace korvo::shortcuts
