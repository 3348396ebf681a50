#pragma once

#include <stop_token>

#include "base/result.h"
#include "features/video_export/editable_recording.h"

namespace korvo::video_export {

// Lays out a saved MP4 or GIF in `folder` the way a recording ends. `saved` is only read. Blocks,
// until it is done or `stop` is requested.
Result<EditableRecording> prepare_recording_for_edit(const Path& ffmpeg, const Path& saved,
                                                     const Path& folder, const std::string& format,
                                                     std::stop_token stop = {});

}  // namespace korvo::video_export
