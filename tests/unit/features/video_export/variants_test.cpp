#include "features/video_export/variants.h"

#include <gmock/gmock.h>

#include "features/video_export/colour_clip.h"
#include "features/video_export/preparation.h"
#include "support/scratch_folder.h"

namespace korvo::video_export {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Variants, ChunksCoverTheVideoBackwardsAndShrinkWithItsSize) {
  EXPECT_THAT(reversal_chunks(10.5s, {1920, 1080}),
              ElementsAre(Chunk{8s, 2.5s}, Chunk{4s, 4s}, Chunk{0s, 4s}));
  EXPECT_THAT(reversal_chunks(2.25s, {7680, 4320}), ElementsAre(Chunk{1s, 1.25s}, Chunk{0s, 1s}));
  EXPECT_THAT(reversal_chunks(0.25s, {2, 2}), ElementsAre(Chunk{0s, 0.25s}));
}

TEST(Variants, ReversalKeepsEveryFrameAndTheSoundAcrossChunks) {
  const ScratchFolder folder;
  make_colour_clip(folder / "record.mp4", 6, "1920x1080");
  ASSERT_TRUE(generate_variant(system_ffmpeg(), folder.path(), PlayOrder::kReverse));

  const Path reversed = folder / "record-reverse.mp4";
  EXPECT_THAT(list_folder(folder.path()).value(), ElementsAre(reversed, folder / "record.mp4"));
  EXPECT_EQ(frame_colours(reversed), each(30, "543210"));
  EXPECT_EQ(loudness(reversed), ".....#");
}

TEST(Variants, BoomerangNeedsTheReversedVideo) {
  const ScratchFolder folder;
  make_colour_clip(folder / "record.mp4", 3);
  const auto generate = [&](PlayOrder order) {
    return generate_variant(system_ffmpeg(), folder.path(), order);
  };
  EXPECT_EQ(generate(PlayOrder::kBoomerang), fail("ffmpeg生成正放后倒放视频失败"));
  EXPECT_EQ(list_folder(folder.path())->size(), 1U);

  ASSERT_TRUE(generate(PlayOrder::kReverse));
  ASSERT_TRUE(generate(PlayOrder::kBoomerang));
  const Path boomerang = folder / "record-boomerang.mp4";
  EXPECT_EQ(colours_of(boomerang, "fps=2,scale=1:1"), each(2, "012210"));
  EXPECT_EQ(loudness(boomerang), "#....#");
  EXPECT_EQ(list_folder(folder / "boomerang-covers")->size(), 12U);
}

TEST(Variants, AreWholeOrNotThereAtAll) {
  const ScratchFolder folder;
  make_colour_clip(folder / "record.mp4", 2);
  std::stop_source closed;
  closed.request_stop();
  EXPECT_FALSE(
      generate_variant(system_ffmpeg(), folder.path(), PlayOrder::kReverse, closed.get_token()));
  EXPECT_EQ(list_folder(folder.path()).value(), std::vector{folder / "record.mp4"});

  // The editor takes a boomerang that is there for one with its covers.
  ASSERT_TRUE(generate_variant(system_ffmpeg(), folder.path(), PlayOrder::kReverse));
  ASSERT_TRUE(replace_file(folder / "boomerang-covers", "a file where the folder should be"));
  EXPECT_FALSE(generate_variant(system_ffmpeg(), folder.path(), PlayOrder::kBoomerang));
  EXPECT_FALSE(path_exists(folder / "record-boomerang.mp4"));
}

TEST(Preparation, AnOddSizedGifBecomesARecordingThatCanBeReversed) {
  const ScratchFolder scratch;
  const Path gif =
      ffmpeg_into(scratch / "odd.gif", {"-f", "lavfi", "-i", "testsrc=s=33x21:r=1:d=2"});
  const Path folder = scratch / "ScreenRecordings/1";
  const auto recording = prepare_recording_for_edit(system_ffmpeg(), gif, folder, "gif").value();
  EXPECT_EQ(recording.size, (PhysicalSize{32, 20}));
  EXPECT_EQ(recording.duration, 2s);
  EXPECT_EQ(list_folder(folder / "covers")->size(), 12U);

  EXPECT_TRUE(generate_variant(system_ffmpeg(), folder, PlayOrder::kReverse));
  EXPECT_TRUE(generate_variant(system_ffmpeg(), folder, PlayOrder::kBoomerang));
  EXPECT_FALSE(prepare_recording_for_edit(system_ffmpeg(), "file:" + gif.string(), folder, "gif"));
}

}  // namespace
}  // namespace korvo::video_export
