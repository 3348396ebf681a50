#pragma once

#include <string>
#include <vector>

#include "base/result.h"
#include "features/recording/take.h"
#include "features/video_export/editable_recording.h"

namespace korvo::recording {

// Marks the take's folder until it has become a video, so that a stop that fails or is killed
// leaves the take to the next start. Blocks.
void keep_until_finished(const Take& take, const std::string& format);

// Removes the work folders that the previous run left in `recordings`, and answers those that
// hold a recording it was still finishing or exporting. Blocks.
std::vector<Path> clear_recordings_folder(const Path& recordings);

// Makes an unfinished recording ready for the editor again: a take is finished anew. Blocks.
Result<video_export::EditableRecording> make_editable(const Path& ffmpeg, const Path& folder);

}  // namespace korvo::recording
