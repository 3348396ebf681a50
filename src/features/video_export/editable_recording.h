#pragma once

#include <chrono>
#include <string>

#include "base/geometry.h"
#include "base/path.h"

namespace korvo::video_export {

// A folder with "record.mp4" and its covers: what the editor works on.
struct EditableRecording {
  Path folder;
  // What it is to be exported as: "mp4" or "gif".
  std::string format;
  std::chrono::duration<double> duration;
  PhysicalSize size;
};

}  // namespace korvo::video_export
