#pragma once

#include "base/result.h"
#include "features/video_export/editable_recording.h"

namespace korvo::video_export {

// Lays out a saved MP4 or GIF in `folder` the way a recording ends. `saved` is only read. Blocks.
Result<EditableRecording> prepare_recording_for_edit(const Path& ffmpeg, const Path& saved,
                                                     const Path& folder, const std::string& format);

}  // namespace korvo::video_export
