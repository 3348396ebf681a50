#pragma once

#include "base/files.h"
#include "features/video_export/encode.h"
#include "support/clips.h"

namespace korvo::video_export {

inline Path ffmpeg_into(const Path& file, const ffmpeg::Arguments& arguments) {
  EXPECT_TRUE(run_into(system_ffmpeg(), arguments, file, kTestRunBounds))
      << ffmpeg::to_text(arguments);
  return file;
}

// Second n has the colour n: its bits are red, green and blue. A tone sounds in the first second.
inline Path make_colour_clip(const Path& file, int seconds, std::string_view size = "160x90") {
  const std::string colours = fmt::format(
      "color=s=2x2:r=30,format=gbrp,geq=r='255*mod(floor(T),2)':g='255*mod(floor(T/2),2)':"
      "b='255*mod(floor(T/4),2)',scale={},setsar=1",
      size);
  ffmpeg::Arguments arguments{"-f", "lavfi", "-i", colours};
  ffmpeg::append(arguments, {"-f", "lavfi", "-i", "sine=d=1,apad", "-t", std::to_string(seconds)});
  ffmpeg::append(arguments, mp4_arguments());
  return ffmpeg_into(file, arguments);
}

inline std::string decoded(const Path& video, const ffmpeg::Arguments& options) {
  const PendingFile raw(video);
  ffmpeg::Arguments arguments{"-i", video.string()};
  ffmpeg::append(arguments, options);
  return read_file(ffmpeg_into(raw.path(), arguments)).value();
}

// The colour of each pixel that `filters` leave, frame after frame, as digits.
inline std::string colours_of(const Path& video, const std::string& filters) {
  const std::string rgb = decoded(video, {"-vf", filters, "-pix_fmt", "rgb24", "-f", "rawvideo"});
  const auto bit = [&](size_t at) { return static_cast<unsigned char>(rgb[at]) >> 7; };
  std::string digits;
  for (size_t at = 0; at < rgb.size(); at += 3) {
    digits += static_cast<char>('0' + bit(at) + 2 * bit(at + 1) + 4 * bit(at + 2));
  }
  return digits;
}

// One digit for each frame, from its bottom right corner.
inline std::string frame_colours(const Path& video) {
  return colours_of(video, "crop=4:4:iw-4:ih-4,scale=1:1");
}

// The digits, each `times` over.
inline std::string each(size_t times, std::string_view digits) {
  std::string repeated;
  for (const char digit : digits) repeated.append(times, digit);
  return repeated;
}

// For each whole second, '#' when its middle is loud and '.' when it is silent.
inline std::string loudness(const Path& video) {
  constexpr size_t kRate = 8000;
  const std::string samples = decoded(video, {"-ar", std::to_string(kRate), "-f", "s8"});
  std::string seconds;
  for (size_t middle = kRate / 2; middle + 100 < samples.size(); middle += kRate) {
    const auto is_loud = [](signed char sample) { return sample > 8; };
    seconds += std::ranges::any_of(samples.substr(middle, 100), is_loud) ? '#' : '.';
  }
  return seconds;
}

}  // namespace korvo::video_export
