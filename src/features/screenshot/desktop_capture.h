#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "imaging/image.h"
#include "platform/cover.h"
#include "platform/monitor_layout.h"
#include "platform/screen_capture.h"

// Both functions block, for at most the time-out per monitor.
namespace korvo::screenshot {

inline constexpr std::chrono::seconds kCaptureTimeout{5};

// Shared, because a capture that hangs is left behind and may outlive whoever asked for it.
using Screen = std::shared_ptr<const platform::ScreenCapture>;

Result<imaging::Image> capture_with_timeout(const Screen& screen, PhysicalRect area,
                                            std::chrono::seconds timeout = kCaptureTimeout);

// The whole virtual desktop. Gaps between the monitors stay transparent, and so does a monitor
// whose capture fails; only when all of them do is the result a failure.
Result<imaging::Image> capture_desktop(const Screen& screen, const platform::MonitorLayout& layout,
                                       std::chrono::seconds timeout = kCaptureTimeout);

struct CoveredDesktop {
  imaging::Image desktop;
  std::unique_ptr<platform::Cover> cover;
};

// The same in one copy of the screen, which the window system at once shows dimmed over everything
// (`platform::capture_and_cover`); empty where this screen cannot be covered. A capture that comes
// too late takes its cover down with it.
Result<std::optional<CoveredDesktop>> capture_covered(
    const platform::MonitorLayout& layout, std::chrono::seconds timeout = kCaptureTimeout);

}  // namespace korvo::screenshot
