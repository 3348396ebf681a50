#include "features/recording/timing.h"

#include <algorithm>

namespace korvo::recording {
namespace {

constexpr Seconds kFullCountdown{3};
// The panel is cut away from the region as the report arrives; a compositor shows that with its
// next frame. Only a stop that comes before the screen was seen to show it goes by this.
constexpr std::chrono::milliseconds kRepaintTime{50};

}  // namespace

Seconds actual_start_seconds(Seconds countdown) {
  if (countdown == Seconds::zero()) countdown = Seconds(1);
  return countdown < kFullCountdown ? countdown + Seconds(0.5) : countdown;
}

TakeStart decide_take_start(const CountdownEnd& end) {
  using Step = TakeStart::Step;
  if (!end.countdown || end.began) return {};
  // The page counts from the click, before its request reaches us, and the busier the machine the
  // later that is: what it counted ends at its report, not that long after the request.
  const Moment earliest =
      end.reported_at +
      std::chrono::round<Clock::duration>(actual_start_seconds(*end.countdown) - *end.countdown);
  const auto begin_at = [&](Moment gone) {
    return TakeStart{Step::kBegin, std::max(earliest, gone)};
  };
  if (end.off_screen_at) return begin_at(*end.off_screen_at);
  // Nobody saw it go yet: it needs a little longer than its report.
  if (end.stopping) return begin_at(end.reported_at + kRepaintTime);
  return {end.awaiting_off_screen ? Step::kWait : Step::kAwaitOffScreen};
}

}  // namespace korvo::recording
