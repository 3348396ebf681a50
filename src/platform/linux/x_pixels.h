#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/rgba.h"
#include "platform/linux/x_connection.h"

namespace korvo::platform {

// The pixels of `area` of a window or pixmap, in rows from the top: opaque, and transparent where
// the area leaves the drawable.
Result<std::vector<Rgba>> read_pixels(const XConnection& x, xcb_drawable_t drawable,
                                      PhysicalRect area);

}  // namespace korvo::platform
