#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "platform/display.h"

namespace korvo::platform {

// Stays the same until the monitor is moved or its resolution changes.
std::string get_monitor_id(const Monitor& monitor);

// All monitors at one moment. With none, it stands for a plain 1920x1080 screen.
struct MonitorLayout {
  std::vector<Monitor> monitors;
  // The virtual desktop.
  PhysicalRect bounds{0, 0, 1920, 1080};
  double main_scale_factor = 1.0;

  static MonitorLayout of(std::vector<Monitor> monitors);

  std::vector<std::string> monitor_ids() const;
  Monitor primary() const;

  // Null when no monitor holds the point.
  const Monitor* find(PhysicalPoint point) const;

  // The monitor that holds the point, else the first.
  Monitor get_monitor_at_point(PhysicalPoint point) const;
};

// Asks the display, and logs only failures.
MonitorLayout current_layout(Display& display);

// The same with a description of every monitor in the log, for the start of a capture.
MonitorLayout get_all_monitors(Display& display, bool from_setup = false);

// The primary monitor when the cursor is on none.
Monitor get_monitor_under_cursor(Display& display);

}  // namespace korvo::platform
