#include "features/recording/speaker_track.h"

#include <cmath>

namespace korvo::recording {
namespace {

using platform::kSoundChannels;
using platform::kSoundRate;

// Time stamps jitter, and every correction can be heard; so only a tenth of a second is corrected.
constexpr std::int64_t kDriftLimit = kSoundRate / 10;

}  // namespace

void SpeakerTrack::follow(Moment moment, Seconds position) {
  file_begins_at_ = moment - std::chrono::round<Clock::duration>(position);
  in_step_ = false;
}

Result<> SpeakerTrack::add(const platform::SoundPacket& packet) {
  auto added = lay_out(packet);
  // What could not be written is a gap, to be filled with silence by the next packet.
  if (!added) in_step_ = false;
  return added;
}

Result<> SpeakerTrack::lay_out(const platform::SoundPacket& packet) {
  if (!file_begins_at_ || packet.samples.empty()) return {};
  const Seconds position = packet.played_at - *file_begins_at_;
  const std::int64_t gap = std::llround(position.count() * kSoundRate) - file_.frames();
  const std::span<const float> samples(packet.samples);
  if (in_step_ && std::abs(gap) < kDriftLimit) return file_.append(samples);

  if (gap >= 0) {
    in_step_ = true;
    return file_.append_silence(gap).and_then([&] { return file_.append(samples); });
  }
  const auto overlap = static_cast<size_t>(-gap * kSoundChannels);
  in_step_ = overlap < samples.size();
  return in_step_ ? file_.append(samples.subspan(overlap)) : Result<>();
}

}  // namespace korvo::recording
