#include "features/recording/speaker_track.h"

#include <cstring>
#include <map>

#include <gtest/gtest.h>

#include "base/files.h"
#include "ffmpeg/probe.h"
#include "support/clips.h"
#include "support/scratch_folder.h"

namespace korvo::recording {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

constexpr size_t kHeaderBytes = 68;

class SpeakerTrackTest : public testing::Test {
 protected:
  void play(milliseconds from, milliseconds length, float level) {
    const auto frames = static_cast<size_t>(length.count() * platform::kSoundRate / 1000);
    ASSERT_TRUE(track_.add({kStart + from, std::vector(frames * 2, level)}));
  }

  // The millisecond at which each new level begins, and -1 at the end of the file.
  std::map<long, float> levels() {
    EXPECT_TRUE(track_.close());
    const std::string bytes = read_file(file_).value().substr(kHeaderBytes);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    samples.push_back(-1);
    std::map<long, float> changes;
    for (size_t i = 0; i < samples.size(); ++i) {
      if (i == 0 || samples[i] != samples[i - 1]) changes[std::lround(i / 88.2)] = samples[i];
    }
    return changes;
  }

  static constexpr Moment kStart{1000h};
  ScratchFolder scratch_;
  Path file_ = scratch_ / "sound.wav";
  SpeakerTrack track_{WavWriter::create(file_).value()};
};

TEST_F(SpeakerTrackTest, FollowsTheVideoAcrossAPause) {
  play(0ms, 100ms, 9);
  track_.follow(kStart, 0s);
  play(300ms, 500ms, 1);
  track_.pause();
  play(800ms, 1000ms, 9);
  // The first segment came out a second long, and the next one's first frame was taken at 5 s.
  track_.follow(kStart + 5s, 1s);
  play(5200ms, 300ms, 2);

  EXPECT_EQ(levels(), (std::map<long, float>{{0, 0}, {300, 1}, {800, 0}, {1200, 2}, {1500, -1}}));
  EXPECT_EQ(ffmpeg::get_video_duration(system_ffmpeg(), file_), Seconds(1.5));
}

TEST_F(SpeakerTrackTest, IgnoresJitterButMendsGapsAndOverlaps) {
  track_.follow(kStart, 0s);
  play(0ms, 100ms, 1);
  play(190ms, 100ms, 2);
  play(500ms, 300ms, 3);
  play(600ms, 100ms, 9);
  play(750ms, 150ms, 4);

  EXPECT_EQ(levels(),
            (std::map<long, float>{{0, 1}, {100, 2}, {200, 0}, {500, 3}, {800, 4}, {900, -1}}));
}

}  // namespace
}  // namespace korvo::recording
