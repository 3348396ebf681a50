#include "features/recording/finish_recording.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "features/recording/finish_plan.h"
#include "ffmpeg/probe.h"
#include "support/clips.h"
#include "support/scratch_folder.h"

namespace korvo::recording {
namespace {

TEST(FinishRecording, KeepsWhatFollowedTheCountdownHoweverShort) {
  constexpr double kFrame = 1.0 / 30;
  const struct {
    const char* name;
    double begin;
    std::optional<Seconds> end;
    double start, length;
    bool cuts_tail;
  } cases[] = {
      {"both ends", 3.5, Seconds(58.5), 3.5, 55, true},
      {"stopped while paused", 3.5, std::nullopt, 3.5, 56.5, false},
      {"the video ends before the stop", 3.5, Seconds(61), 3.5, 56.5, false},
      {"stopped at once", 3.5, Seconds(3.55), 3.5, 3.55 - 3.5, true},
      {"stopped before the take began", 3.5, Seconds(3), 3.5, kFrame, true},
      {"the countdown outlasts the video", 70, std::nullopt, 60 - 2 * kFrame, 2 * kFrame, false},
  };
  for (const auto& [name, begin, end, start, length, cuts_tail] : cases) {
    const Trim trim = plan_trim({.begin = Seconds(begin), .end = end}, Seconds(60));
    EXPECT_NEAR(trim.start.count(), start, 1e-9) << name;
    EXPECT_NEAR(trim.length.count(), length, 1e-9) << name;
    EXPECT_EQ(trim.cuts_tail, cuts_tail) << name;
  }
}

TEST(FinishRecording, JoinsASegmentCutOffInMidWriteUpToItsLastWholeFragment) {
  const ScratchFolder scratch;
  const Take take{.folder = scratch.path(),
                  .segments = {make_segment(scratch / "segment_000.mp4", 2, true),
                               make_segment(scratch / "segment_001.mp4", 3, true)},
                  .begin = Seconds(0.5)};
  const Path cut = take.segments.back();
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) * 2 / 3);

  const auto finished = finish_recording(system_ffmpeg(), take);

  ASSERT_TRUE(finished) << finished.error();
  // One or two of the three fragments of a second each.
  EXPECT_GT(finished->duration.count(), 1.5 + 0.95);
  EXPECT_LT(finished->duration.count(), 1.5 + 2.15);
  EXPECT_TRUE(ffmpeg::has_audio_stream(system_ffmpeg(), scratch / "record.mp4"));
}

TEST(FinishRecording, UnreadableSystemSoundIsAFailureThatKeepsTheSources) {
  const ScratchFolder scratch;
  const Take take{.folder = scratch.path(),
                  .segments = {make_clip(scratch / "segment_000.mp4", 1)},
                  .system_sound = scratch / "sound.wav"};
  ASSERT_TRUE(replace_file(*take.system_sound, "not a sound"));

  EXPECT_FALSE(finish_recording(system_ffmpeg(), take));
  EXPECT_TRUE(is_file(take.segments.front()));
  EXPECT_TRUE(is_file(*take.system_sound));
}

TEST(FinishRecording, FailingCoversDoNotFailAGoodRecording) {
  const ScratchFolder scratch;
  ASSERT_TRUE(replace_file(scratch / "covers", "a file where the folder should be"));
  const Take take{.folder = scratch.path(),
                  .segments = {make_clip(scratch / "segment_000.mp4", 2)},
                  .begin = Seconds(0.5),
                  .end = Seconds(1.5)};

  const auto finished = finish_recording(system_ffmpeg(), take);

  ASSERT_TRUE(finished) << finished.error();
  EXPECT_EQ(finished->duration, Seconds(1));
  EXPECT_EQ(finished->size, (PhysicalSize{320, 180}));
}

TEST(FinishRecording, AClosedEditorEndsItsCoversButNotTheTake) {
  const ScratchFolder scratch;
  const Take take{.folder = scratch.path(),
                  .segments = {make_clip(scratch / "segment_000.mp4", 2)},
                  .begin = Seconds(0.5)};
  std::stop_source editor;
  editor.request_stop();

  const auto finished = finish_recording(system_ffmpeg(), take, editor.get_token());

  ASSERT_TRUE(finished) << finished.error();
  EXPECT_NEAR(finished->duration.count(), 1.5, 0.05);
  EXPECT_TRUE(ffmpeg::verify_video(system_ffmpeg(), scratch / "record.mp4", finished->duration));
  EXPECT_EQ(list_folder(scratch / "covers").value_or(std::vector<Path>{1}).size(), 0U);
}

}  // namespace
}  // namespace korvo::recording
