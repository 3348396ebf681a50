#include "windows/window_table.h"

#include <gtest/gtest.h>

namespace korvo {
namespace {

TEST(WindowTable, PlacesWindowsInTheirMonitorsOwnPixels) {
  const platform::Monitor right{.bounds = {1920, 0, 2560, 1440}, .scale_factor = 1.5};
  const platform::Monitor upper_left{.bounds = {-1366, -100, 1366, 768}};
  const std::tuple<WindowKind, platform::Monitor, PhysicalRect> cases[] = {
      {WindowKind::kShortcut, right, {2885, 270, 630, 900}},
      {WindowKind::kToast, right, {2975, 150, 450, 90}},
      {WindowKind::kAiDialog, right, {2885, 390, 630, 360}},
      {WindowKind::kFeedback, upper_left, {-893, -74, 420, 516}},
      {WindowKind::kUpdate, upper_left, {-893, -100, 420, 500}},
  };
  for (const auto& [kind, monitor, bounds] : cases) {
    const WindowRow& row = window_row(kind);
    EXPECT_EQ(place_window(row.placement, row.size, monitor), bounds) << row.label;
  }
}

}  // namespace
}  // namespace korvo
