#pragma once

#include <stop_token>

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
//
// `editor_closed` ends only what is done for the editor, the covers and the reading of the size:
// the video itself is the recording's, and is made to its end whatever becomes of its editor.
Result<FinishedRecording> finish_recording(const Path& ffmpeg, const Take& take,
                                           const std::stop_token& editor_closed = {});

void cleanup_recording_temp_files(const std::vector<Path>& work_files);

}  // namespace korvo::recording
