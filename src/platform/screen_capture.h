#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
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

// Returns once our `window` draws nothing in `area`, also on the screen. A page paints in its own
// time and a compositor in its own, so a window that has just been emptied may go on showing for a
// few frames. It blinks a pixel of its own beside `area`, never inside it.
Result<> wait_until_clear(std::uint64_t window, PhysicalRect area);

// Returns once our `window`, about to be hidden, no longer holds the picture it was showing: a
// window shown again begins with what it held last. It looks at rows across the whole window,
// enough for a picture that fills it, and not at the screen.
Result<> wait_until_emptied(std::uint64_t window);

// Blocks until our `window` has drawn something plain inside `area` and then nothing but a light
// shade there again, also on the screen, within `most` and while `called_off` says no; answers
// when the screen showed it gone. It looks at rows across the area, a little inside its edge, and
// fails without a compositor or transparency; called off, it looks a last time.
Result<std::chrono::system_clock::time_point> wait_until_shown_and_gone(
    std::uint64_t window, PhysicalRect area, std::chrono::milliseconds most,
    const std::function<bool()>& called_off);

// Returns once the compositor has painted all it was given so far, such as a window just hidden.
// It blinks a pixel of its own at the desktop's corner, and waits for that to go again.
Result<> wait_until_composited();

}  // namespace korvo::platform
