#include "ffmpeg/concat.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "support/clips.h"
#include "support/scratch_folder.h"

namespace korvo::ffmpeg {
namespace {

TEST(Concat, JoinsPartsWithAwkwardPathsAndNoticesADroppedOne) {
  const ScratchFolder scratch;
  const Path folder = scratch / R"(it's 100%d \)";
  ASSERT_TRUE(make_folder(folder));
  const std::vector parts{make_clip(folder / "a.mp4", 1), make_clip(folder / "b.mp4", 2)};
  const Path joined = folder / "joined.mp4";

  EXPECT_EQ(concatenate(system_ffmpeg(), parts, joined, Seconds(3)), Seconds(3));

  ASSERT_TRUE(replace_file(parts[1], "not a video"));
  EXPECT_FALSE(concatenate(system_ffmpeg(), parts, joined, Seconds(3)));
  EXPECT_FALSE(path_exists(folder / "temp_file_list.txt"));
}

}  // namespace
}  // namespace korvo::ffmpeg
