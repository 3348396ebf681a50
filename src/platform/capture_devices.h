#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"

// ffmpeg's input arguments for this system's capture devices, each list ending in its "-i".
// Both devices stamp what they capture with the wall clock.
namespace korvo::platform {

// `region` must lie inside the desktop.
std::vector<std::string> screen_input_arguments(PhysicalRect region, int frame_rate);

std::vector<std::string> microphone_input_arguments(const std::string& microphone_id);

}  // namespace korvo::platform
