#include "features/scroll/placement.h"

#include <gtest/gtest.h>

namespace korvo::scroll {
namespace {

constexpr PhysicalRect kOneMonitor{0, 0, 1920, 1080};
constexpr PhysicalRect kAroundTheOrigin{-1920, -1080, 3840, 2160};

TEST(ScrollPlacement, KeepsBothWindowsBesideTheSelection) {
  const struct {
    PhysicalRect selection;
    PhysicalRect desktop;
    double scale;
    PhysicalPoint bar;
    PhysicalRect picture;
  } cases[] = {
      {{100, 100, 800, 600}, kOneMonitor, 1, {660, 710}, {910, 100, 300, 600}},
      {{1500, 500, 400, 560}, kOneMonitor, 1, {1660, 446}, {1190, 500, 300, 560}},
      {{0, 0, 1920, 1080}, kOneMonitor, 1, {1680, 0}, {10, -10, 300, 1080}},
      {{20, 100, 100, 100}, kOneMonitor, 1, {0, 210}, {130, 100, 300, 100}},
      {{700, 100, 800, 600}, kOneMonitor, 2, {1020, 720}, {80, 100, 600, 600}},
      {{-1800, -900, 800, 600}, kAroundTheOrigin, 1, {-1240, -290}, {-990, -900, 300, 600}},
  };
  for (const auto& [selection, desktop, scale, bar, picture] : cases) {
    SCOPED_TRACE(selection.x);
    EXPECT_EQ(place_bar(selection, desktop, scale), bar);
    EXPECT_EQ(place_live_picture(selection, desktop, scale), picture);
  }
}

}  // namespace
}  // namespace korvo::scroll
