#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "base/result.h"
#include "base/rgba.h"

namespace korvo::platform {

class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;

  // What `area` of the desktop shows now, without the cursor: width x height opaque pixels in rows
  // from the top, transparent where the area leaves the desktop. Blocks; any thread may call it.
  virtual Result<std::vector<Rgba>> capture(PhysicalRect area) const = 0;
};

std::unique_ptr<ScreenCapture> make_screen_capture();

// Fails with a line for the user when this session lets no program read the screen.
Result<> check_screen_is_readable();

// One of our windows as the compositor holds it: what the screen shows of it from the compositor's
// next frame on. Blocks; any thread may call it, for as long as the object lives.
class ComposedWindow {
 public:
  virtual ~ComposedWindow() = default;

  // The opacity of each pixel of `areas` (counted from the desktop's corner, each in rows from the
  // top, one after the other): 0 where the window shows nothing, its shape's holes included, 255
  // where it covers what lies beneath. Empty where no compositor holds the window's picture, as
  // without a compositor or while the window is not mapped: the window system then puts what it is
  // given on the screen at once.
  virtual Result<std::optional<std::vector<std::uint8_t>>> opacity(
      std::span<const PhysicalRect> areas) const = 0;
};

Result<std::unique_ptr<ComposedWindow>> open_composed_window(std::uint64_t window);

// Returns once the compositor has put on the screen all that windows had drawn when it was called,
// a window just hidden included. It shows a pixel of its own, and waits for the screen to show it:
// beside `keep_clear`, or, where the desktop leaves no room there, at the desktop's corner, and
// then it waits for that pixel to go again as well.
Result<> wait_for_compositor(PhysicalRect keep_clear);

}  // namespace korvo::platform
