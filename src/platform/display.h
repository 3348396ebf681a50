#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/result.h"

namespace korvo::platform {

struct Monitor {
  std::string name;
  PhysicalRect bounds;
  double scale_factor = 1.0;
  bool primary = false;
};

// The window system's own number for a window.
using WindowId = std::uint64_t;

// The monitors and the pointer, and what our windows need of the window manager.
// Every call asks afresh, from any thread.
class Display {
 public:
  virtual ~Display() = default;

  virtual Result<std::vector<Monitor>> monitors() = 0;
  virtual Result<PhysicalPoint> cursor_position() = 0;

  // Without a compositor, what a window leaves transparent is painted black.
  virtual bool has_compositor() = 0;

  // Raises and focuses a window on the user's behalf, whichever program had the focus.
  virtual void activate(WindowId window) = 0;

  // Makes a visible window full-screen across all monitors, unless it lies there already.
  virtual void span_desktop(WindowId window) = 0;
};

// Fails with a line for the user when there is no display to connect to.
Result<std::unique_ptr<Display>> make_display();

}  // namespace korvo::platform
