#pragma once

#include "ffmpeg/run.h"

namespace korvo::video_export {

// H.264 and AAC that every player takes, with the index at the front.
ffmpeg::Arguments mp4_arguments();

// Runs ffmpeg, held to `bounds`, with `output` as its last argument. What it says of a failure
// goes to the log. It is ended when `stop` is requested.
Result<> run_into(const Path& ffmpeg, ffmpeg::Arguments arguments, const Path& output,
                  const ffmpeg::Bounds& bounds, std::stop_token stop = {});

// The same for a video of about `length`, bounded by it, which appears under its name only once
// it is verified. Answers its real length.
Result<ffmpeg::Seconds> encode(const Path& ffmpeg, const ffmpeg::Arguments& arguments,
                               const Path& video, ffmpeg::Seconds length,
                               std::stop_token stop = {});

}  // namespace korvo::video_export
