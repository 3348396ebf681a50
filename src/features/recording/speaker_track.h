#pragma once

#include <optional>

#include "features/recording/timing.h"
#include "features/recording/wav_writer.h"
#include "platform/sound.h"

namespace korvo::recording {

// Lays the system sound out on the time line of the joined segments, so that a second of the
// file is that second of the video however long each ffmpeg took to start and to end.
class SpeakerTrack {
 public:
  explicit SpeakerTrack(WavWriter file) : file_(std::move(file)) {}

  // From now on, what is played at `moment` belongs at `position`.
  void follow(Moment moment, Seconds position);
  // Drops packets until the next `follow`. This is also how a track begins.
  void pause() { file_begins_at_.reset(); }

  // A failure loses that packet alone.
  Result<> add(const platform::SoundPacket& packet);
  Result<> close() { return file_.close(); }

  bool empty() const { return file_.frames() == 0; }

 private:
  Result<> lay_out(const platform::SoundPacket& packet);

  WavWriter file_;
  // When the first sample would have been played had there been no pauses.
  std::optional<Moment> file_begins_at_;
  bool in_step_ = false;
};

}  // namespace korvo::recording
