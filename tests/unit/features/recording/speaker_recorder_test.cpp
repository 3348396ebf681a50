#include "features/recording/speaker_recorder.h"

#include <gtest/gtest.h>

#include "ffmpeg/probe.h"
#include "support/clips.h"
#include "support/event_loop.h"
#include "support/scratch_folder.h"

namespace korvo::recording {
namespace {

using namespace std::chrono_literals;

constexpr Moment kStart{1000h};

// Plays a second of sound in ten packets once it is told to, and then loses its server.
struct ShortLivedSound final : platform::Sound {
  struct Stream final : platform::SystemSoundStream {
    explicit Stream(const ShortLivedSound& owner) : sound(owner) {}

    Result<platform::SoundPacket> read(std::chrono::milliseconds) override {
      if (!sound.is_playing) return {};
      if (packets == 10) return fail("connection terminated");
      return platform::SoundPacket{kStart + 100ms * packets++,
                                   std::vector(platform::kSoundRate / 10 * 2, 0.5F)};
    }

    const ShortLivedSound& sound;
    int packets = 0;
  };

  Result<std::vector<platform::Microphone>> microphones() const override { return {}; }
  Result<std::unique_ptr<platform::SystemSoundStream>> open_system_sound() const override {
    return std::make_unique<Stream>(*this);
  }

  std::atomic<bool> is_playing = false;
};

TEST(SpeakerRecorderThreads, AReadErrorEndsTheReaderAndKeepsTheSoundSoFar) {
  const ScratchFolder scratch;
  ShortLivedSound sound;
  const auto recorder = SpeakerRecorder::open(sound, scratch / "sound.wav").value();
  recorder->pause_speaker_recording();
  recorder->resume_speaker_recording(kStart, 2s);
  sound.is_playing = true;

  EXPECT_TRUE(run_until([&] { return recorder->has_ended(); }));
  EXPECT_TRUE(recorder->stop_speaker_recording());
  EXPECT_EQ(ffmpeg::get_video_duration(system_ffmpeg(), scratch / "sound.wav"), Seconds(3));
}

}  // namespace
}  // namespace korvo::recording
