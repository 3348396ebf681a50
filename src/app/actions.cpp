// What the global shortcuts and the tray ask of the other features.

#include <algorithm>

#include "app/app_state.h"
#include "base/log.h"

namespace korvo {

void AppState::open_main_window() {
  if (context.store.flag("forbidden")) return log::info("[主界面] 禁止操作");
  std::ignore = context.windows.show_window(kMainWindow);
}

void AppState::perform(shortcuts::Shortcut shortcut) {
  using enum shortcuts::Shortcut;
  switch (shortcut) {
    case kScreenshot:
      return screenshot.open("screenshot");
    case kRecording:
      return recording.open_screen_recording_event();
    case kOpenMain:
      return open_main_window();
    case kExtractText:
      return screenshot.open("extract_text");
    case kTranslate:
      return screenshot.open("translate");
    case kExplain:
      return screenshot.open("explain");
  }
}

tray::Actions AppState::tray_actions() {
  return {
      .open_main = [this] { open_main_window(); },
      .screenshot = [this] { screenshot.open("screenshot"); },
      .screen_recording = [this] { recording.open_screen_recording_event(); },
      .scroll_screenshot = [this] { scroll_screenshot.open_scroll_screenshot_event({}); },
      .switch_auto_start = [this] { auto_start.switch_auto_start(); },
      .choose_wrap = [this] { device_frames.open_chooser(); },
  };
}

// A recording that is still in the editor has not been saved anywhere.
bool AppState::has_work_in_progress() const {
  const bool is_editing =
      !context.registry.with_prefix(window_row(WindowKind::kVideoCrop).label).empty();
  return is_editing || recording.is_busy() ||
         std::ranges::any_of(context.panels.all(), &CapturePanel::is_open);
}

}  // namespace korvo
