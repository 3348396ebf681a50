#include "base/tasks.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "base/clock.h"
#include "support/event_loop.h"

namespace korvo {
namespace {

TEST(Tasks, HandsResultsAndExceptionsBackToTheMainThread) {
  Tasks tasks;
  const auto main_thread = std::this_thread::get_id();
  std::set<std::int64_t> stamps;
  std::optional<Result<>> failure;
  for (int i = 0; i < 100; ++i) {
    tasks.run([] { return Result<std::int64_t>(unique_timestamp_ms()); },
              [&](Result<std::int64_t> stamp) {
                EXPECT_EQ(std::this_thread::get_id(), main_thread);
                EXPECT_TRUE(stamps.insert(*stamp).second);
              });
  }
  tasks.run([]() -> Result<> { throw std::length_error("too long"); },
            [&](Result<> outcome) { failure = outcome; });

  ASSERT_TRUE(run_until([&] { return failure && stamps.size() == 100; }));
  EXPECT_EQ(failure->error(), "too long");
}

TEST(Tasks, ASequenceRunsItsJobsInOrderAndOneAtATime) {
  Tasks tasks;
  Tasks::Sequence sequence(tasks);
  std::vector<int> ran;
  std::atomic<int> running = 0;
  bool overlapped = false;
  std::atomic<bool> done = false;
  for (int job = 0; job < 200; ++job) {
    sequence.run([&, job] {
      overlapped = overlapped || ++running > 1;
      // Long enough that the pool would start the next job meanwhile, were it not held back.
      if (job % 20 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      ran.push_back(job);
      --running;
      if (job == 199) done = true;
    });
  }
  ASSERT_TRUE(run_until([&] { return done.load(); }));
  EXPECT_FALSE(overlapped);
  EXPECT_EQ(ran.size(), 200U);
  EXPECT_TRUE(std::ranges::is_sorted(ran));
}

TEST(Tasks, NothingComesBackAfterTheShutDown) {
  Tasks tasks;
  tasks.run(
      [stop = tasks.stop_token()] {
        while (!stop.stop_requested()) std::this_thread::yield();
        return Result<>();
      },
      [](Result<>) { ADD_FAILURE(); });
  tasks.shut_down();
  QCoreApplication::processEvents();
}

}  // namespace
}  // namespace korvo
