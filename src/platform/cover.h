#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "base/result.h"
#include "base/rgba.h"

namespace korvo::platform {

// The frozen desktop, shown dimmed by the window system itself over everything as soon as it is
// captured, as the screenshot panel's page shows it once that is ready. The pointer goes through
// it to whatever lies beneath, the panel among them. Goes with the object.
class Cover {
 public:
  virtual ~Cover() = default;
};

struct CoveredCapture {
  // As `ScreenCapture::capture` gives them, transparent outside `shown`.
  std::vector<Rgba> pixels;
  std::unique_ptr<Cover> cover;
};

// Captures `bounds` of the desktop and covers it with the dimmed picture, from one copy of the
// screen in memory shared with the window system, before anything is converted for a page. Fails
// where it cannot, so that the caller captures as usual. Blocks; any thread may call it.
Result<CoveredCapture> capture_and_cover(PhysicalRect bounds, std::span<const PhysicalRect> shown);

// What the panel's page makes of one channel of a pixel: black at 30 % laid over it, as the
// engine rounds it.
std::uint8_t dimmed(std::uint8_t channel);

}  // namespace korvo::platform
