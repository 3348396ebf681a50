#include "windows/bar_placement.h"

#include <gtest/gtest.h>

namespace korvo {
namespace {

TEST(BarPlacement, StaysBesideTheSelectionAndOnTheDesktop) {
  const PhysicalRect desktop{-1920, 0, 3840, 1080};
  const struct {
    const char* name;
    PhysicalRect selection;
    double scale_factor;
    PhysicalPoint expected;
  } cases[] = {
      {"below", {100, 100, 600, 400}, 1, {444, 510}},
      {"just fits below", {100, 616, 600, 400}, 1, {444, 1026}},
      {"above", {100, 617, 600, 400}, 1, {444, 563}},
      {"full height", {100, 0, 600, 1080}, 1, {444, 0}},
      {"narrow at the left edge", {-1920, 100, 50, 50}, 1, {-1920, 160}},
      {"past the right edge", {1800, 100, 600, 400}, 1, {1664, 510}},
      {"scaled", {100, 100, 600, 400}, 1.5, {316, 515}},
  };
  for (const auto& [name, selection, scale_factor, expected] : cases) {
    EXPECT_EQ(place_bar(WindowKind::kRecorderBar, selection, desktop, scale_factor), expected)
        << name;
  }
}

}  // namespace
}  // namespace korvo
