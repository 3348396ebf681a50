#include "ffmpeg/bounds.h"

#include <gtest/gtest.h>

#include "ffmpeg/probe.h"
#include "ffmpeg/run.h"
#include "support/clips.h"
#include "support/scratch_folder.h"

namespace korvo::ffmpeg {
namespace {

using std::chrono::seconds;

TEST(Bounds, EachJobIsBoundedByWhatItWorksOn) {
  const struct {
    Job job;
    double length;
    std::uintmax_t bytes;
    seconds longest_run;
    Arguments output;
  } cases[] = {
      {Job::kQuestion, 3600, 0, seconds(60), {}},
      // 400 MB read at no less than 4 MB a second.
      {Job::kReading, 0, 400'000'000, seconds(160), {}},
      {Job::kPicture, 100, 0, seconds(160), {"-frames:v", "1"}},
      // Four times its length, and a tenth and a second more pictures than 30 a second.
      {Job::kVideo, 10, 0, seconds(100), {"-frames:v", "360"}},
      {Job::kVideo, 1310.7, 0, seconds(5303), {"-frames:v", "43283"}},
      {Job::kVideo, -5, 0, seconds(60), {"-frames:v", "30"}},
  };
  for (const auto& [job, length, bytes, longest_run, output] : cases) {
    const Bounds bounds = bounds_for(job, Seconds(length), bytes);
    EXPECT_EQ(bounds.longest_run, longest_run) << length;
    EXPECT_EQ(output_bounds(bounds), output) << length;
  }
}

TEST(Bounds, AVideoEndsAtItsPicturesAndARunAtItsTime) {
  const ScratchFolder scratch;
  const Path video = scratch / "cut.mp4";
  Arguments arguments{"-y", "-f", "lavfi", "-i", "testsrc=size=160x90:rate=30:duration=10"};
  append(arguments, fast_h264_arguments());
  append(arguments, {"-pix_fmt", "yuv420p"});
  append(arguments, output_bounds(bounds_for(Job::kVideo, Seconds(1))));
  arguments.push_back(video.string());
  const auto written = run(system_ffmpeg(), arguments, kTestRunBounds);
  ASSERT_TRUE(written && written->succeeded());
  // 30 pictures, 3 to spare and a second's more.
  EXPECT_NEAR(get_video_duration(system_ffmpeg(), video).value().count(), 2.1, 0.05);

  // Read at the pace of its frames, the same source takes ten seconds.
  const auto slow =
      run(system_ffmpeg(), {"-re", "-f", "lavfi", "-i", "testsrc=duration=10", "-f", "null", "-"},
          Bounds{seconds(1), {}});
  ASSERT_FALSE(slow);
  EXPECT_NE(slow.error().find("运行超过 1 秒"), std::string::npos) << slow.error();
}

}  // namespace
}  // namespace korvo::ffmpeg
