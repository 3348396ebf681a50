#include <gmock/gmock.h>

#include "features/scroll/area_capture.h"
#include "features/scroll/visible_windows.h"

namespace korvo::scroll {
namespace {

TEST(ScrollArea, IsMovedInsideTheDesktop) {
  const auto layout = platform::MonitorLayout::of(
      {{.bounds = {-1920, 0, 1920, 1080}}, {.bounds = {0, 0, 1920, 1080}}});
  const std::pair<PhysicalRect, PhysicalRect> cases[] = {
      {{-100, 100, 400, 300}, {-100, 100, 400, 300}},
      {{1800, 900, 400, 300}, {1520, 780, 400, 300}},
      {{-2000, -50, 400, 300}, {-1920, 0, 400, 300}},
      {{100, -50, 400, 3000}, {100, 0, 400, 1080}},
  };
  for (const auto& [selection, area] : cases) EXPECT_EQ(fit_to_desktop(selection, layout), area);

  EXPECT_FALSE(fit_to_desktop({1920, 0, 400, 300}, layout));
  EXPECT_FALSE(fit_to_desktop({100, 100, 0, 300}, layout));
}

TEST(ScrollArea, ShowsOnlyOtherProgramsUncoveredWindows) {
  constexpr PhysicalRect kEverywhere{0, 0, 1920, 1080};
  const auto visible = select_visible_windows(
      {
          {.title = "behind", .client = kEverywhere, .level = 1},
          {.title = "our panel", .client = kEverywhere, .level = 9, .own = true},
          {.title = "Dock", .client = kEverywhere, .level = 8},
          {.title = "touches the edge", .client = {0, 0, 100, 900}, .level = 7},
          {.title = "page", .client = {100, 100, 600, 600}, .level = 6},
          {.title = "covered", .client = {100, 100, 600, 600}, .level = 5},
      },
      {100, 100, 800, 600});

  const auto titled = [](const char* title) {
    return testing::Field(&platform::DesktopWindow::title, title);
  };
  EXPECT_THAT(visible, testing::ElementsAre(titled("page"), titled("behind")));
}

}  // namespace
}  // namespace korvo::scroll
