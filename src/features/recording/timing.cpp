#include "features/recording/timing.h"

#include <algorithm>

namespace korvo::recording {
namespace {

constexpr Seconds kFullCountdown{3};
// The panel is cut away from the region as the report arrives; a compositor shows that with its
// next frame.
constexpr std::chrono::milliseconds kRepaintTime{50};

}  // namespace

Seconds actual_start_seconds(Seconds countdown) {
  if (countdown == Seconds::zero()) countdown = Seconds(1);
  return countdown < kFullCountdown ? countdown + Seconds(0.5) : countdown;
}

Moment countdown_gone_by(Moment reported_at) {
  return reported_at + kRepaintTime;
}

Moment take_begins_at(Moment requested_at, Seconds actual_start, Moment gone_at) {
  return std::max(requested_at + std::chrono::round<Clock::duration>(actual_start), gone_at);
}

}  // namespace korvo::recording
