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

TakeStart decide_take_start(const CountdownEnd& end, Moment now) {
  using Step = TakeStart::Step;
  if (!end.countdown) return {};
  const Moment earliest =
      end.requested_at + std::chrono::round<Clock::duration>(actual_start_seconds(*end.countdown));
  const auto begin_at = [&](Moment gone) {
    return TakeStart{Step::kBegin, std::max(earliest, gone)};
  };
  if (end.seen_gone) return begin_at(*end.seen_gone);
  // The watch has its last look once the report has come.
  const bool watch_may_see_it =
      end.watched && !end.watch_over && now < end.reported_at + kLongestLastLook;
  if (watch_may_see_it && !end.stopping) return {};
  if (end.cut_shown) return begin_at(*end.cut_shown);
  // Where nobody saw it go, it needs a little longer than its report.
  if (!end.watched || end.cut_unseen || end.stopping)
    return begin_at(end.reported_at + kRepaintTime);
  return {end.awaiting_cut ? Step::kWait : Step::kAwaitCut};
}

}  // namespace korvo::recording
