#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "features/recording/speaker_track.h"

namespace korvo::recording {

// Reads the system sound on a thread of its own and writes it into the side file. It begins paused.
class SpeakerRecorder {
 public:
  static Result<std::unique_ptr<SpeakerRecorder>> open(const platform::Sound& sound,
                                                       const Path& file);

  // What is played at `moment` belongs at `position` of the video.
  void resume_speaker_recording(Moment moment, Seconds position);
  void pause_speaker_recording();
  // Completes the file; false when it got no sound.
  bool stop_speaker_recording();
  // Before the stop, this means that the sound can no longer be read or written.
  bool has_ended() const { return ended_; }

 private:
  SpeakerRecorder(std::unique_ptr<platform::SystemSoundStream> stream, WavWriter file);

  void speaker_capture_loop(const std::stop_token& stop);

  std::unique_ptr<platform::SystemSoundStream> stream_;
  std::mutex track_mutex_;
  SpeakerTrack track_;
  std::atomic<bool> ended_ = false;
  std::jthread thread_;
};

}  // namespace korvo::recording
