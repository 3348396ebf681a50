#include "ffmpeg/covers.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "ffmpeg/probe.h"
#include "support/clips.h"
#include "support/scratch_folder.h"

namespace korvo::ffmpeg {
namespace {

TEST(Covers, ALongVideoKeepsASecondClearAtBothEnds) {
  const struct {
    double duration, first, second, last;
  } cases[] = {{6, 0, 0.5, 5.5}, {12, 0, 1, 11}, {12.5, 1, 1.95, 11.5}, {100, 1, 9.91, 99}};
  for (const auto& [duration, first, second, last] : cases) {
    EXPECT_NEAR(cover_time(0, Seconds(duration)).count(), first, 0.005);
    EXPECT_NEAR(cover_time(1, Seconds(duration)).count(), second, 0.005);
    EXPECT_NEAR(cover_time(11, Seconds(duration)).count(), last, 0.005);
  }
}

TEST(Covers, FramesPastTheEndAreFilledIn) {
  const ScratchFolder scratch;
  const Path folder = scratch / "100%d/covers";
  const Path clip = make_clip(scratch / "clip.mp4", 1);

  ASSERT_TRUE(extract_cover_images(system_ffmpeg(), clip, folder, Seconds(1.2)));

  const auto covers = list_folder(folder).value();
  ASSERT_EQ(covers.size(), 12);
  EXPECT_EQ(covers.front().filename(), "cover_000.png");
  EXPECT_EQ(covers.back().filename(), "cover_011.png");
  std::filesystem::rename(covers.back(), scratch / "last.png");
  EXPECT_EQ(get_video_dimensions(system_ffmpeg(), scratch / "last.png"), (PhysicalSize{228, 128}));
}

}  // namespace
}  // namespace korvo::ffmpeg
