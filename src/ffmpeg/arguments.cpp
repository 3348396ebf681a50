#include "ffmpeg/arguments.h"

#include <array>
#include <charconv>
#include <utility>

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

Arguments input_file(const Path& file, std::string_view demuxer) {
  // With "file:" a name is never taken for another protocol; the list also binds what a demuxer
  // opens on its own.
  return {"-f", std::string(demuxer), "-protocol_whitelist", "file", "-i", "file:" + file.string()};
}

Arguments input_file(const Path& file) {
  constexpr std::pair<std::string_view, std::string_view> kDemuxers[] = {
      {".mp4", "mp4"}, {".mov", "mov"}, {".gif", "gif"}, {".wav", "wav"}, {".png", "png_pipe"}};
  const std::string extension = file.extension().string();
  for (const auto& [known, demuxer] : kDemuxers) {
    if (extension == known) return input_file(file, demuxer);
  }
  // No demuxer has this name, so ffmpeg fails before it reads anything.
  return input_file(file, "unknown");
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
