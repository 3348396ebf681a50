#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ffmpeg/run.h"

namespace korvo::video_export {

// The gallery reads a video's kind and length from the name of its thumbnail.
std::string thumbnail_name(std::int64_t stamp, std::string_view extension, ffmpeg::Seconds length);

// Blocks.
Result<> make_video_thumbnail(const Path& ffmpeg, const Path& video, ffmpeg::Seconds length,
                              const Path& thumbnail);

}  // namespace korvo::video_export
