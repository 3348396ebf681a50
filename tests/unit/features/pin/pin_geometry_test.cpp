#include "features/pin/pin_geometry.h"

#include <gtest/gtest.h>

namespace korvo::pin {
namespace {

TEST(PinGeometry, TheMarginIsTwentyLogicalPixelsAtEveryScale) {
  EXPECT_EQ(window_over({-1920, 0, 300, 200}, 1.0), (PhysicalRect{-1940, -20, 340, 240}));
  EXPECT_EQ(window_over({100, 100, 300, 200}, 1.5), (PhysicalRect{70, 70, 360, 260}));
}

TEST(PinGeometry, AGalleryPictureGetsAHandySizeInTheMiddle) {
  const struct {
    PhysicalSize picture;
    double scale;
    PhysicalSize window;
  } cases[] = {
      {{300, 200}, 1, {340, 240}},   {{1600, 900}, 1, {840, 490}}, {{50, 400}, 1, {140, 840}},
      {{2000, 60}, 1, {3373, 140}},  {{300, 200}, 2, {680, 480}},  {{5000, 10}, 1, {16384, 73}},
      {{10, 5000}, 2, {113, 16384}},
  };
  for (const auto& [picture, scale, window] : cases) {
    const platform::Monitor monitor{.bounds = {1920, 0, 1920, 1080}, .scale_factor = scale};
    EXPECT_EQ(window_centered(picture, monitor), centered_in(monitor.bounds, window))
        << picture.width << "x" << picture.height;
  }
}

}  // namespace
}  // namespace korvo::pin
