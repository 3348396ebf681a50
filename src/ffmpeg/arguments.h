#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"

namespace korvo::ffmpeg {

using Arguments = std::vector<std::string>;
using Seconds = std::chrono::duration<double>;

void append(Arguments& arguments, const Arguments& more);

// For the log: joined by blanks, nothing quoted.
std::string to_text(const Arguments& arguments);

// The shortest decimal form of a time or factor at float precision, never with an exponent.
std::string number_text(double value);

// Has ffmpeg read `file` as a file alone, and with `demuxer`: content that claims to be something
// else, such as a playlist, can then neither choose the reader nor send ffmpeg to other files.
Arguments input_file(const Path& file, std::string_view demuxer);
// The demuxer is the one that the file's extension names; a file of another kind is refused.
Arguments input_file(const Path& file);

// H.264 that is quick to write and to seek in: 30 frames a second, a key frame every second.
Arguments fast_h264_arguments();

}  // namespace korvo::ffmpeg
