#include "windows/bar_placement.h"

#include <gtest/gtest.h>

namespace korvo {
namespace {

TEST(BarPlacement, StaysBesideTheSelectionAndOnTheDesktop) {
  const auto desktop = platform::MonitorLayout::of({{.bounds = {-1920, 0, 3840, 1080}}});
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

TEST(BarPlacement, AvoidsWhatNoMonitorShows) {
  const auto layout = platform::MonitorLayout::of(
      {{.bounds = {0, 0, 1920, 1440}}, {.bounds = {1920, 200, 1280, 720}}});
  const struct {
    const char* name;
    PhysicalRect selection;
    PhysicalPoint expected;
  } cases[] = {
      {"at the low monitor's bottom", {2000, 500, 600, 400}, {2344, 446}},
      {"the whole low monitor", {1920, 200, 1280, 720}, {2944, 200}},
      {"across both, in sight", {1500, 300, 600, 400}, {1844, 710}},
      {"across both, too low", {1500, 600, 600, 400}, {1664, 1010}},
  };
  for (const auto& [name, selection, expected] : cases) {
    EXPECT_EQ(place_bar(WindowKind::kRecorderBar, selection, layout, 1), expected) << name;
  }
}

}  // namespace
}  // namespace korvo
