#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace korvo::ffmpeg {

using Arguments = std::vector<std::string>;
using Seconds = std::chrono::duration<double>;

void append(Arguments& arguments, const Arguments& more);

// For the log: joined by blanks, nothing quoted.
std::string to_text(const Arguments& arguments);

// The shortest decimal form of a time or factor at float precision, never with an exponent.
std::string number_text(double value);

// H.264 that is quick to write and to seek in: 30 frames a second, a key frame every second.
Arguments fast_h264_arguments();

}  // namespace korvo::ffmpeg
