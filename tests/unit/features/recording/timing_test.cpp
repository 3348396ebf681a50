#include "features/recording/timing.h"

#include <gtest/gtest.h>

namespace korvo::recording {
namespace {

using namespace std::chrono_literals;

TEST(RecordingTiming, ASkippedCountdownGetsHalfASecondMore) {
  for (const auto& [countdown, start] : {std::pair{0.0, 1.5}, {1.0, 1.5}, {2.9, 3.4}, {3.0, 3.0}}) {
    EXPECT_DOUBLE_EQ(actual_start_seconds(Seconds(countdown)).count(), start);
  }
}

TEST(RecordingTiming, OneDecisionForTheStartOfTheTake) {
  using Step = TakeStart::Step;
  const Moment requested{1000h};
  const Moment reported = requested + 3200ms;
  // A countdown of three seconds, reported 3.2 s after the request.
  const auto reported_end = [&](bool watched) {
    return CountdownEnd{.requested_at = requested,
                        .watched = watched,
                        .countdown = Seconds(3),
                        .reported_at = reported};
  };
  const auto with = [](CountdownEnd end, auto change) {
    change(end);
    return end;
  };
  const struct {
    const char* name;
    CountdownEnd end;
    Moment now;
    Step step;
    Moment at;
  } cases[] = {
      {"no report yet", {.requested_at = requested, .watched = true}, reported, Step::kWait, {}},
      {"seen gone after the measured time",
       with(reported_end(true), [&](auto& e) { e.seen_gone = requested + 3300ms; }), reported,
       Step::kBegin, requested + 3300ms},
      {"seen gone before the measured time",
       with(reported_end(true), [&](auto& e) { e.seen_gone = requested + 2s; }), reported,
       Step::kBegin, requested + 3s},
      {"the watch has its last look", reported_end(true), reported + 10ms, Step::kWait, {}},
      {"the last look took too long",
       reported_end(true),
       reported + kLongestLastLook,
       Step::kAwaitCut,
       {}},
      {"the watch saw nothing",
       with(reported_end(true), [](auto& e) { e.watch_over = true; }),
       reported,
       Step::kAwaitCut,
       {}},
      {"the cut is awaited",
       with(reported_end(true),
            [](auto& e) {
              e.watch_over = true;
              e.awaiting_cut = true;
            }),
       reported,
       Step::kWait,
       {}},
      {"the cut was shown",
       with(reported_end(true),
            [&](auto& e) {
              e.watch_over = true;
              e.cut_shown = reported + 80ms;
            }),
       reported, Step::kBegin, reported + 80ms},
      {"the cut was not seen",
       with(reported_end(true),
            [](auto& e) {
              e.watch_over = true;
              e.cut_unseen = true;
            }),
       reported, Step::kBegin, reported + 50ms},
      {"a stop during the last look", with(reported_end(true), [](auto& e) { e.stopping = true; }),
       reported, Step::kBegin, reported + 50ms},
      {"without a compositor", reported_end(false), reported, Step::kBegin, reported + 50ms},
  };
  for (const auto& [name, end, now, step, at] : cases) {
    const TakeStart decided = decide_take_start(end, now);
    EXPECT_EQ(decided.step, step) << name;
    if (step == Step::kBegin) {
      EXPECT_EQ(decided.at, at) << name;
    }
  }
}

}  // namespace
}  // namespace korvo::recording
