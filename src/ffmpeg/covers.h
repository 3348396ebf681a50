#pragma once

#include <stop_token>

#include "ffmpeg/run.h"

namespace korvo::ffmpeg {

inline constexpr int kCoverCount = 12;

// Where in a video of that length cover `number` is taken.
Seconds cover_time(int number, Seconds duration);

// Writes "cover_000.png" to "cover_011.png", the editor's time line, into `folder`. A frame that
// cannot be had is replaced from the video's last second. Blocks.
Result<> extract_cover_images(const Path& ffmpeg, const Path& video, const Path& folder,
                              Seconds duration, std::stop_token stop = {});

}  // namespace korvo::ffmpeg
