#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/result.h"
#include "imaging/image.h"
#include "platform/monitor_layout.h"
#include "platform/screen_capture.h"
#include "platform/window_content.h"
#include "platform/window_list.h"

namespace korvo::scroll {

// Moves a selection that sticks out of the desktop back inside, and shrinks one that is larger.
Result<PhysicalRect> fit_to_desktop(PhysicalRect selection, const platform::MonitorLayout& layout);

// Takes the frames of a run. The windows that were visible in the area at the start show in every
// frame, whatever has come to cover them since.
class AreaCapture {
 public:
  static Result<AreaCapture> start(PhysicalRect area);

  Result<imaging::Image> capture_screen_by_area() const;

 private:
  AreaCapture() = default;

  void paint(imaging::Image& frame, const imaging::Image& screen,
             const platform::DesktopWindow& window) const;

  PhysicalRect area_;
  std::vector<std::uint32_t> window_ids_;
  std::unique_ptr<platform::ScreenCapture> screen_ = platform::make_screen_capture();
  std::unique_ptr<platform::WindowList> window_list_ = platform::make_window_list();
  std::unique_ptr<platform::WindowContent> content_;
};

// A single frame, for a region that the user takes without scrolling.
Result<imaging::Image> capture_once(PhysicalRect area);

}  // namespace korvo::scroll
