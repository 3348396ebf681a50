#include "app/app_state.h"

namespace korvo {

void AppState::add_commands(Commands& commands) {
  video_export.add_commands(commands);
  pins.add_commands(commands);
  screenshot.add_commands(commands);
  region_actions.add_commands(commands);
  preview.add_commands(commands);
  image_edit.add_commands(commands);
}

void AppState::set_up_before_main_window() {}

void AppState::set_up_after_main_window() {}

void AppState::shut_down() {}

}  // namespace korvo
