#include "windows/window_table.h"

#include <gtest/gtest.h>

namespace korvo {
namespace {

TEST(WindowTable, PlacesWindowsInTheirMonitorsOwnPixels) {
  const platform::Monitor right{.bounds = {1920, 0, 2560, 1440}, .scale_factor = 1.5};
  const platform::Monitor upper_left{.bounds = {-1366, -100, 1366, 768}};
  const LogicalSize size{400, 200};
  const std::tuple<Placement, platform::Monitor, PhysicalRect> cases[] = {
      {{}, right, {2900, 570, 600, 300}},
      {{.raised_by = 100}, right, {2900, 470, 600, 300}},
      {{.grown_height = 400}, right, {2900, 420, 600, 300}},
      {{.from_top = 100}, right, {2900, 150, 600, 300}},
      // The title bar stays on a monitor too low for the window.
      {{.raised_by = 500}, upper_left, {-883, -100, 400, 200}},
  };
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    const auto& [placement, monitor, bounds] = cases[index];
    EXPECT_EQ(place_window(placement, size, monitor), bounds) << "case " << index;
  }
}

TEST(WindowTable, FindsTheRowOfALabel) {
  const std::pair<std::string_view, std::optional<WindowKind>> cases[] = {
      {"main", WindowKind::kMain},
      {"toast_window_17", WindowKind::kToast},
      {"modal_window_init", WindowKind::kModal},
      // One of a kind has no instances of its own.
      {"main2", std::nullopt},
      {"toast_window", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [label, kind] : cases) {
    const WindowRow* row = window_row_of(label);
    EXPECT_EQ(row ? std::optional(row->kind) : std::nullopt, kind) << label;
  }
}

TEST(WindowTable, OnlyTheHomeWindowGivesUpHeightOnALowMonitor) {
  const platform::Monitor low{.bounds = {0, 0, 1366, 700}};
  const platform::Monitor lower{.bounds = {0, 0, 1024, 500}};
  const platform::Monitor high{.bounds = {0, 0, 1920, 1080}};
  const LogicalSize tall{400, 740};
  EXPECT_EQ(fit_window(window_row(WindowKind::kMain), tall, low).height, 700);
  EXPECT_EQ(fit_window(window_row(WindowKind::kMain), tall, lower).height, 600);
  EXPECT_EQ(fit_window(window_row(WindowKind::kMain), tall, high).height, 740);
  EXPECT_EQ(fit_window(window_row(WindowKind::kSave), tall, lower).height, 740);
}

}  // namespace
}  // namespace korvo
