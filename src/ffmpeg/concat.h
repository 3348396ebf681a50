#pragma once

#include <span>

#include "ffmpeg/run.h"

namespace korvo::ffmpeg {

// The text of a list for ffmpeg's concat demuxer ("-f concat -safe 0"), quotes escaped.
std::string concat_list(std::span<const Path> parts);

// Has ffmpeg read such a list, and the MP4 files it names, as files alone.
Arguments concat_input(const Path& list);

// Joins videos of one encoding without re-encoding and answers the result's duration, which must
// reach `expected`: ffmpeg silently drops whatever follows a bad part. Blocks.
Result<Seconds> concatenate(const Path& ffmpeg, std::span<const Path> parts, const Path& output,
                            Seconds expected);

}  // namespace korvo::ffmpeg
