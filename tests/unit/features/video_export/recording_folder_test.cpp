#include "features/video_export/recording_folder.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "support/scratch_folder.h"

namespace korvo::video_export {
namespace {

TEST(RecordingFolder, KeepsATakeOrAFormatUntilReleased) {
  const ScratchFolder scratch;
  const RecordingFolder folder(scratch.path());
  EXPECT_FALSE(folder.kept());

  ASSERT_TRUE(folder.keep({.format = "gif",
                           .take = RecordingFolder::Take{.system_sound = "speaker_record.wav",
                                                         .has_microphone = true,
                                                         .begin = ffmpeg::Seconds(3.25)}}));
  const auto take = folder.kept().value().take.value();
  EXPECT_EQ(folder.kept()->format, "gif");
  EXPECT_EQ(take.system_sound, "speaker_record.wav");
  EXPECT_TRUE(take.has_microphone);
  EXPECT_EQ(take.begin, ffmpeg::Seconds(3.25));
  EXPECT_EQ(take.end, std::nullopt);

  ASSERT_TRUE(folder.keep({.format = "mp4"}));
  EXPECT_EQ(folder.kept()->take.has_value(), false);
  folder.release();
  EXPECT_FALSE(folder.kept());
}

TEST(RecordingFolder, ANoteThatCannotBeReadKeepsNothing) {
  const ScratchFolder scratch;
  ASSERT_TRUE(replace_file(scratch / ".unfinished.json", "[not, json"));
  EXPECT_FALSE(RecordingFolder(scratch.path()).kept());
}

}  // namespace
}  // namespace korvo::video_export
