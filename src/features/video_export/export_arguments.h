#pragma once

#include <functional>

#include "base/path.h"
#include "features/video_export/edit.h"

namespace korvo::video_export {

// ffmpeg's arguments for rendering `source` as edited, all but the output file.
// `has_audio` is asked only when the answer matters, as it costs a run of ffmpeg.
ffmpeg::Arguments export_arguments(const Edit& edit, const Path& source,
                                   const std::function<bool()>& has_audio);

}  // namespace korvo::video_export
