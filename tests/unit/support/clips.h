#pragma once

#include <gtest/gtest.h>

#include "ffmpeg/run.h"
#include "platform/child_process.h"

namespace korvo {

// The tests' own runs of ffmpeg, which make and read small clips: nothing is cut.
inline const ffmpeg::Bounds kTestRunBounds{std::chrono::minutes(5), {}};

inline Path system_ffmpeg() {
  return platform::find_program("ffmpeg").value();
}

// A 320 x 180 test picture, a key frame a second, with its index at the front as in a recording,
// or fragment by fragment as in a segment that is being recorded.
inline Path make_clip(const Path& file, double seconds, bool with_sound = false,
                      const char* layout = "+faststart") {
  ffmpeg::Arguments arguments{"-y", "-f", "lavfi", "-i", "testsrc=size=320x180:rate=30"};
  if (with_sound) ffmpeg::append(arguments, {"-f", "lavfi", "-i", "sine"});
  ffmpeg::append(arguments, ffmpeg::fast_h264_arguments());
  ffmpeg::append(arguments, {"-t", ffmpeg::number_text(seconds), "-pix_fmt", "yuv420p", "-movflags",
                             layout, file.string()});
  const auto outcome = ffmpeg::run(system_ffmpeg(), arguments, kTestRunBounds).value();
  EXPECT_TRUE(outcome.succeeded()) << outcome.error_output;
  return file;
}

inline Path make_segment(const Path& file, double seconds, bool with_sound = false) {
  return make_clip(file, seconds, with_sound, "+frag_keyframe+empty_moov+default_base_moof");
}

}  // namespace korvo
