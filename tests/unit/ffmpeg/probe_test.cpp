#include "ffmpeg/probe.h"

#include <cmath>

#include <gtest/gtest.h>

#include "base/files.h"
#include "support/clips.h"
#include "support/scratch_folder.h"

namespace korvo::ffmpeg {
namespace {

TEST(Probe, DescribesAVideo) {
  const ScratchFolder scratch;
  const Path silent = make_clip(scratch / "silent.mp4", 1.5);
  EXPECT_EQ(get_video_duration(system_ffmpeg(), silent), Seconds(1.5));
  EXPECT_EQ(get_video_dimensions(system_ffmpeg(), silent), (PhysicalSize{320, 180}));
  EXPECT_FALSE(has_audio_stream(system_ffmpeg(), silent));
  EXPECT_TRUE(has_audio_stream(system_ffmpeg(), make_clip(scratch / "loud.mp4", 0.5, true)));
}

TEST(Probe, ACorruptFileIsAnErrorNotAnEmptyVideo) {
  const ScratchFolder scratch;
  const Path file = scratch / "Duration: 00:00:09.00.mp4";
  ASSERT_TRUE(replace_file(file, "not a video"));
  EXPECT_FALSE(get_video_duration(system_ffmpeg(), file));
  EXPECT_FALSE(get_video_dimensions(system_ffmpeg(), file));
}

TEST(Probe, VerificationRefusesWhatIsTooShortOrCutShort) {
  const ScratchFolder scratch;
  const Path clip = make_clip(scratch / "clip.mp4", 2);
  EXPECT_EQ(verify_video(system_ffmpeg(), clip, Seconds(2.1)), Seconds(2));
  EXPECT_FALSE(verify_video(system_ffmpeg(), clip, Seconds(3)));

  // Byte by byte, so that some of the cuts fall exactly between two frames.
  for (auto size = std::filesystem::file_size(clip), end = size * 9 / 10; size > end;) {
    std::filesystem::resize_file(clip, --size);
    ASSERT_FALSE(verify_video(system_ffmpeg(), clip)) << size;
  }
  ASSERT_EQ(get_video_duration(system_ffmpeg(), clip), Seconds(2));
}

TEST(Probe, ASegmentCutOffInMidWritePlaysToItsLastWholeFragment) {
  const ScratchFolder scratch;
  const Path whole = make_segment(scratch / "whole.mp4", 3);
  const auto times = stream_times(system_ffmpeg(), whole);
  ASSERT_TRUE(times) << times.error();
  EXPECT_NEAR(times->length.count(), 3, 1e-6);
  EXPECT_EQ(times->picture_begins, Seconds::zero());
  EXPECT_EQ(keep_whole_fragments(whole), false);

  const auto size = std::filesystem::file_size(whole);
  for (const auto cut : {size - 1, size * 5 / 6, size * 2 / 3}) {
    const Path segment = scratch / "segment.mp4";
    std::filesystem::copy_file(whole, segment, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::resize_file(segment, cut);
    ASSERT_EQ(keep_whole_fragments(segment), true) << cut;
    const auto verified = verify_video(system_ffmpeg(), segment);
    EXPECT_TRUE(verified) << cut << verified.error();
    const auto cut_times = stream_times(system_ffmpeg(), segment);
    ASSERT_TRUE(cut_times) << cut_times.error();
    // Whole fragments of a second each.
    const double seconds = cut_times->length.count();
    EXPECT_NEAR(seconds, std::round(seconds), 1e-6) << cut;
    EXPECT_LE(seconds, cut == size - 1 ? 3 : 2) << cut;
  }
}

TEST(Probe, TellsWhereThePictureBeginsAmongTheStreams) {
  const ScratchFolder scratch;
  // Written as a recording's segments are, pictures reordered and all.
  const Path segment = scratch / "loud.mp4";
  const auto made = run(system_ffmpeg(),
                        {"-y", "-f", "lavfi", "-i", "testsrc=size=320x180:rate=30", "-f", "lavfi",
                         "-i", "sine", "-t", "2", "-c:v", "libx264", "-c:a", "aac", "-movflags",
                         "+frag_keyframe+empty_moov+default_base_moof", segment.string()},
                        kTestRunBounds);
  ASSERT_TRUE(made && made->succeeded());
  const auto times = stream_times(system_ffmpeg(), segment);
  ASSERT_TRUE(times) << times.error();
  // The picture is shown after the frames that it is reordered behind, the sound at once.
  EXPECT_GT(times->picture_begins, Seconds::zero());
  EXPECT_LT(times->picture_begins, Seconds(0.1));
  EXPECT_GE(times->length, Seconds(2));
  EXPECT_LT(times->length, Seconds(2.1));
}

TEST(Probe, OnlyAFragmentedFileIsCutBack) {
  const ScratchFolder scratch;
  const Path clip = make_clip(scratch / "clip.mp4", 2);
  const auto size = std::filesystem::file_size(clip) - 100;
  std::filesystem::resize_file(clip, size);
  EXPECT_EQ(keep_whole_fragments(clip), false);
  EXPECT_EQ(std::filesystem::file_size(clip), size);
}

}  // namespace
}  // namespace korvo::ffmpeg
