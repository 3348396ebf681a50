#include "features/scroll/wheel_driver.h"

#include <atomic>
#include <semaphore>

#include <gtest/gtest.h>

#include "support/event_loop.h"

namespace korvo::scroll {
namespace {

using platform::WheelDirection;
using platform::WheelVerdict;

constexpr PhysicalRect kArea{100, 100, 400, 300};
constexpr PhysicalPoint kInside{200, 200};
constexpr PhysicalPoint kOutside{50, 50};

struct FakeDisplay final : platform::Display {
  Result<std::vector<platform::Monitor>> monitors() override { return {}; }
  Result<PhysicalPoint> cursor_position() override { return points_inside ? kInside : kOutside; }
  bool has_compositor() override { return true; }
  void activate(platform::WindowId) override {}
  void span_desktop(platform::WindowId) override {}

  std::atomic<bool> points_inside = false;
};

struct CountingHook final : platform::WheelHook {
  explicit CountingHook(std::atomic<int>& count) : notches(count) {}
  void send_notch(WheelDirection) override { ++notches; }

  std::atomic<int>& notches;
};

TEST(WheelDriverThreads, TakesOneNotchForEachStep) {
  FakeDisplay display;
  platform::WheelFilter filter;
  std::atomic<int> own_notches = 0;
  std::atomic<int> steps = 0;
  std::binary_semaphore first_step_may_end(0);
  const auto make_hook = [&](platform::WheelFilter given) {
    filter = std::move(given);
    return std::make_unique<CountingHook>(own_notches);
  };
  auto driver = WheelDriver::start(display, make_hook, kArea, [&] {
                  if (++steps == 1) first_step_may_end.acquire();
                  return true;
                }).value();

  driver->set_auto_scroll_paused(true);
  display.points_inside = true;
  EXPECT_EQ(filter({WheelDirection::kUp, kInside}), WheelVerdict::kReplace);
  EXPECT_TRUE(run_until([&] { return steps == 1; }));
  EXPECT_EQ(filter({WheelDirection::kUp, kInside}), WheelVerdict::kSwallow);
  EXPECT_EQ(filter({WheelDirection::kUp, kOutside}), WheelVerdict::kPass);
  EXPECT_EQ(own_notches, 0);

  driver->set_auto_scroll_paused(false);
  first_step_may_end.release();
  EXPECT_TRUE(run_until([&] { return own_notches >= 2; }));
  driver.reset();
  // The step of the last notch may have been called off.
  EXPECT_GE(steps, own_notches);
  EXPECT_LE(steps, own_notches + 1);
}

}  // namespace
}  // namespace korvo::scroll
