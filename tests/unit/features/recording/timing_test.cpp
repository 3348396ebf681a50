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

TEST(RecordingTiming, TheTakeNeverBeginsWhileTheCountdownIsOnScreen) {
  const Moment requested = Clock::now();
  EXPECT_EQ(take_begins_at(requested, 1500ms, requested + 1s), requested + 1500ms);
  EXPECT_EQ(take_begins_at(requested, 3s, requested + 5s), requested + 5s);
  EXPECT_GT(countdown_gone_by(requested + 5s), requested + 5s);
}

}  // namespace
}  // namespace korvo::recording
