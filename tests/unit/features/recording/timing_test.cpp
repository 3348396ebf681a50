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
  const CountdownEnd reported_end{
      .requested_at = requested, .countdown = Seconds(3), .reported_at = reported};
  const auto with = [&](auto change) {
    CountdownEnd end = reported_end;
    change(end);
    return end;
  };
  const auto awaiting = [](CountdownEnd& end) { end.awaiting_off_screen = true; };
  const struct {
    const char* name;
    CountdownEnd end;
    Step step;
    Moment at;
  } cases[] = {
      {"no report yet", {.requested_at = requested}, Step::kWait, {}},
      {"a stop before the report", {.requested_at = requested, .stopping = true}, Step::kWait, {}},
      {"the report comes", reported_end, Step::kAwaitOffScreen, {}},
      {"the screen is watched", with(awaiting), Step::kWait, {}},
      {"seen gone after the measured time",
       with([&](auto& e) { e.off_screen_at = reported + 30ms; }), Step::kBegin, reported + 30ms},
      {"a request that reached us late", with([&](auto& e) {
         e.reported_at = requested + 2700ms;
         e.off_screen_at = requested + 2720ms;
       }),
       Step::kBegin, requested + 2720ms},
      {"a stop after it was seen gone", with([&](auto& e) {
         e.off_screen_at = reported + 20ms;
         e.stopping = true;
       }),
       Step::kBegin, reported + 20ms},
      {"a take that has begun",
       with([&](auto& e) {
         e.off_screen_at = reported + 20ms;
         e.began = true;
       }),
       Step::kWait,
       {}},
      {"a skipped countdown waits from its report",
       {.requested_at = requested,
        .countdown = Seconds(0),
        .reported_at = requested + 100ms,
        .off_screen_at = requested + 130ms},
       Step::kBegin,
       requested + 1600ms},
  };
  for (const auto& [name, end, step, at] : cases) {
    const TakeStart decided = decide_take_start(end);
    EXPECT_EQ(decided.step, step) << name;
    if (step == Step::kBegin) {
      EXPECT_EQ(decided.at, at) << name;
    }
  }

  // A stop that comes before the screen was seen to let go of the countdown cannot wait for that:
  // the take begins all the same, after the report, which the countdown was still on the screen at.
  CountdownEnd stopped = with(awaiting);
  stopped.stopping = true;
  const TakeStart decided = decide_take_start(stopped);
  EXPECT_EQ(decided.step, Step::kBegin);
  EXPECT_GT(decided.at, reported);
}

}  // namespace
}  // namespace korvo::recording
