#include "platform/monitor_layout.h"

#include <gtest/gtest.h>

#include "base/encoding.h"

namespace korvo::platform {
namespace {

TEST(MonitorLayout, SpansMonitorsOfMixedScaleAndGivesEachItsFirstColumn) {
  const auto layout = MonitorLayout::of(
      {{"Left  One", {-1920, 0, 1920, 1080}, 1.0, false}, {"Main", {0, 0, 2560, 1440}, 1.5, true}});

  EXPECT_EQ(layout.bounds, (PhysicalRect{-1920, 0, 4480, 1440}));
  EXPECT_EQ(layout.main_scale_factor, 1.5);
  EXPECT_EQ(layout.monitor_ids().front(), md5_hex("LeftOne-1920019201080"));
  EXPECT_EQ(layout.get_monitor_at_point({0, 0}).name, "Main");
  EXPECT_EQ(layout.get_monitor_at_point({-1, 0}).name, "Left  One");
  EXPECT_EQ(layout.find({-1, 1080}), nullptr);
}

}  // namespace
}  // namespace korvo::platform
