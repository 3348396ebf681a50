#pragma once

#include "base/geometry.h"
#include "base/result.h"
#include "features/recording/take.h"

namespace korvo::recording {

struct FinishedRecording {
  Path folder;
  Seconds duration{};
  // Empty when it cannot be read.
  PhysicalSize size;
  // No longer needed once the result has been handed over.
  std::vector<Path> work_files;
};

// Joins, trims and mixes a take into "record.mp4" and makes its covers. Every step's result is
// verified, and the take's own files are never touched. Blocks.
Result<FinishedRecording> finish_recording(const Path& ffmpeg, const Take& take);

void cleanup_recording_temp_files(const std::vector<Path>& work_files);

}  // namespace korvo::recording
