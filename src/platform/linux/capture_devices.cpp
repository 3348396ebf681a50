#include "platform/capture_devices.h"

#include <cstdlib>

#include <fmt/format.h>

#include "platform/sound.h"

namespace korvo::platform {

std::vector<std::string> screen_input_arguments(PhysicalRect region, int frame_rate) {
  const char* display = std::getenv("DISPLAY");
  // clang-format off
  return {"-f", "x11grab",
          "-framerate", std::to_string(frame_rate),
          "-draw_mouse", "1",
          "-grab_x", std::to_string(region.x),
          "-grab_y", std::to_string(region.y),
          "-video_size", fmt::format("{}x{}", region.width, region.height),
          "-show_region", "0",
          "-i", display ? display : ""};
  // clang-format on
}

std::vector<std::string> microphone_input_arguments(const std::string& microphone_id) {
  // Left to choose the fragment size, the server hands over sound two seconds at a time.
  // clang-format off
  return {"-f", "pulse",
          "-fragment_size", "3840",
          "-sample_rate", std::to_string(kSoundRate),
          "-channels", std::to_string(kSoundChannels),
          "-i", microphone_id};
  // clang-format on
}

}  // namespace korvo::platform
