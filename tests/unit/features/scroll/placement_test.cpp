#include "features/scroll/placement.h"

#include <gtest/gtest.h>

namespace korvo::scroll {
namespace {

constexpr PhysicalRect kOneMonitor{0, 0, 1920, 1080};
constexpr PhysicalRect kAroundTheOrigin{-1920, -1080, 3840, 2160};

TEST(ScrollPlacement, KeepsTheLivePictureBesideTheSelection) {
  const struct {
    PhysicalRect selection;
    PhysicalRect desktop;
    double scale;
    PhysicalRect picture;
  } cases[] = {
      {{100, 100, 800, 600}, kOneMonitor, 1, {910, 100, 300, 600}},
      {{1500, 500, 400, 560}, kOneMonitor, 1, {1190, 500, 300, 560}},
      {{0, 0, 1920, 1080}, kOneMonitor, 1, {10, -10, 300, 1080}},
      {{700, 100, 800, 600}, kOneMonitor, 2, {80, 100, 600, 600}},
      {{-1800, -900, 800, 600}, kAroundTheOrigin, 1, {-990, -900, 300, 600}},
  };
  for (const auto& [selection, desktop, scale, picture] : cases) {
    SCOPED_TRACE(selection.x);
    EXPECT_EQ(place_live_picture(selection, desktop, scale), picture);
  }
}

}  // namespace
}  // namespace korvo::scroll
