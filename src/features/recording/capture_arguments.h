#pragma once

#include <string>

#include "base/geometry.h"
#include "base/path.h"
#include "ffmpeg/arguments.h"

namespace korvo::recording {

// What every segment of one recording captures.
struct CaptureSettings {
  PhysicalRect region;
  std::string clarity;
  // Empty for none.
  std::string microphone_id;
};

ffmpeg::Arguments capture_arguments(const CaptureSettings& settings, const Path& segment);

}  // namespace korvo::recording
