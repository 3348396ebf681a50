#pragma once

#include <memory>
#include <optional>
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
// screen in memory shared with the window system, before anything is converted for a page. Empty
// where this screen cannot be covered (its depth, no memory shared with the server), so that the
// caller captures as usual; a failure is the capture's. Blocks; any thread may call it.
Result<std::optional<CoveredCapture>> capture_and_cover(PhysicalRect bounds,
                                                        std::span<const PhysicalRect> shown);

}  // namespace korvo::platform
