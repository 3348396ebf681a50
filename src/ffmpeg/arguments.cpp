#include "ffmpeg/arguments.h"

#include <array>
#include <charconv>

#include <fmt/format.h>

namespace korvo::ffmpeg {

void append(Arguments& arguments, const Arguments& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
}

std::string to_text(const Arguments& arguments) {
  return fmt::format("{}", fmt::join(arguments, " "));
}

std::string number_text(double value) {
  std::array<char, 64> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(),
                                     static_cast<float>(value), std::chars_format::fixed);
  return {text.data(), written.ptr};
}

Arguments fast_h264_arguments() {
  // clang-format off
  return {"-c:v", "libx264",
          "-preset", "ultrafast",
          "-profile:v", "baseline",
          "-r", "30",
          "-x264opts", "keyint=30:min-keyint=30:no-scenecut=1",
          "-threads", "0",
          "-tune", "fastdecode"};
  // clang-format on
}

}  // namespace korvo::ffmpeg
