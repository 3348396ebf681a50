#include <future>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "features/screenshot/desktop_capture.h"
#include "features/screenshot/frozen_desktop.h"
#include "features/screenshot/snap_targets.h"
#include "imaging/codec.h"
#include "imaging/compose.h"
#include "support/event_loop.h"
#include "support/pictures.h"
#include "support/scratch_folder.h"

namespace korvo::screenshot {
namespace {

using imaging::Image;
using platform::DesktopWindow;

// A short monitor to the left of the primary one.
const platform::Monitor kLeft{"left", {-30, 0, 30, 10}};
const platform::Monitor kMain{"main", {0, 0, 40, 20}, 1.5, true};
const auto kLayout = platform::MonitorLayout::of({kMain, kLeft});

// Shows the coordinate picture wherever `before` lets the capture go on.
Screen screen_that(std::function<Result<>(PhysicalRect)> before) {
  struct FakeScreen : platform::ScreenCapture {
    std::function<Result<>(PhysicalRect)> before;
    Result<std::vector<Rgba>> capture(PhysicalRect area) const override {
      return before(area).map([&] {
        const Image image = coordinate_picture(area);
        return std::vector(image.pixels().begin(), image.pixels().end());
      });
    }
  };
  const auto screen = std::make_shared<FakeScreen>();
  screen->before = std::move(before);
  return screen;
}

TEST(CaptureDesktop, PutsEachMonitorInItsPlace) {
  Image expected = coordinate_picture(kLayout.bounds);
  imaging::paste(expected, Image({30, 10}), {0, 10});
  EXPECT_EQ(capture_desktop(screen_that([](auto) { return Result<>(); }), kLayout), expected);
}

TEST(CaptureDesktop, LeavesAHungMonitorTransparent) {
  std::promise<void> release;
  const auto screen = screen_that([released = release.get_future().share()](PhysicalRect area) {
    if (area == kMain.bounds) released.wait();
    return Result<>();
  });
  Image expected(kLayout.bounds.size());
  imaging::paste(expected, coordinate_picture(kLeft.bounds));
  EXPECT_EQ(capture_desktop(screen, kLayout, std::chrono::seconds(2)), expected);
}

TEST(CaptureDesktop, FailsWithTheReasonWhenNoMonitorAnswers) {
  EXPECT_EQ(capture_desktop(screen_that([](auto) { return fail("no access"); }), kLayout),
            fail("no access"));
}

TEST(SnapTargets, AreTheTitledWindowsAndThenTheMonitorsFromTheDesktopsCorner) {
  struct FakeList : platform::WindowList {
    Result<std::vector<DesktopWindow>> windows;
    Result<std::vector<DesktopWindow>> visible_windows() const override { return windows; }
  } list;
  Json expected = {{"桌面 - 显示器 " + get_monitor_id(kMain), 30, 0, 40, 20, 0},
                   {"桌面 - 显示器 " + get_monitor_id(kLeft), 0, 0, 30, 10, 0}};
  list.windows = fail("no display");
  EXPECT_EQ(window_positions(list, kLayout), expected);

  // A dock over it has no title, and is no target.
  list.windows = std::vector{DesktopWindow{.frame = {-35, 0, 70, 4}, .level = 2},
                             DesktopWindow{.title = "Notes", .frame = {-35, 2, 9, 8}, .level = 1}};
  expected.insert(expected.begin(), Json::array({"Notes", -5, 2, 9, 8, 1}));
  EXPECT_EQ(window_positions(list, kLayout), expected);
}

TEST(FrozenDesktop, KeepsTheNewestCaptureInAPrivateFileUntilTheEnd) {
  namespace fs = std::filesystem;
  const ScratchFolder folder;
  const Path file = folder / FrozenDesktop::kFileName;
  Tasks tasks;
  {
    FrozenDesktop frozen(tasks, folder.path());
    for (const Rgba colour : {kRed, kWhite}) {
      frozen.replace({imaging::share(Image({4, 4}, kBlack))});
      frozen.replace({imaging::share(Image({4, 4}, colour))});
      ASSERT_TRUE(run_until([&] { return imaging::load(file) == Image({4, 4}, colour); }));
    }
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    tasks.shut_down();
  }
  EXPECT_FALSE(path_exists(file));
}

}  // namespace
}  // namespace korvo::screenshot
