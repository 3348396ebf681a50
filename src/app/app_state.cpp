#include "app/app_state.h"

#include "app/device.h"
#include "features/ai_dialog/ai_dialog.h"
#include "features/diagnostics/feedback_log.h"
#include "features/diagnostics/memory_monitor.h"
#include "features/shortcuts/app_shortcuts.h"
#include "platform/child_process.h"

namespace korvo {

void AppState::add_commands(Commands& commands) {
  ai_dialog::add_commands(commands, context);
  diagnostics::add_feedback_commands(commands, context);
  video_export.add_commands(commands);
  pins.add_commands(commands);
  screenshot.add_commands(commands);
  region_actions.add_commands(commands);
  device_frames.add_commands(commands);
  preview.add_commands(commands);
  image_edit.add_commands(commands);
  recording.add_commands(commands);
  auto_start.add_commands(commands);
  shortcuts.add_commands(commands);
  tray.add_commands(commands);
  updater.add_commands(commands);
  save_folders.add_commands(commands);
  scroll_screenshot.add_commands(commands);
}

void AppState::set_up_before_main_window() {
  shortcuts.register_global_shortcuts();
  shortcuts.init_conflict_tip();
  auto_start.init_auto_start();
}

void AppState::set_up_after_main_window() {
  tray.create_tray();
  init_device_id(context.store);
  shortcuts::init_app_shortcuts(context.store);
  updater.update_check_task();
  recording.init_sidecar();
  diagnostics::start_memory_monitoring(context.tasks, context.folders);
}

void AppState::shut_down() {
  recording.shut_down();
  platform::stop_all_children();
}

}  // namespace korvo
