#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"
#include "base/rgba.h"
#include "platform/linux/x_connection.h"

namespace korvo::platform {

// The pixels of `area` of a window or pixmap, in rows from the top: opaque, and transparent where
// the area leaves the drawable.
Result<std::vector<Rgba>> read_pixels(const XConnection& x, xcb_drawable_t drawable,
                                      PhysicalRect area);

// Whether every pixel in `area` of a window or pixmap of 32 bits is at most `most_alpha` opaque.
Result<bool> is_see_through(const XConnection& x, xcb_drawable_t drawable, PhysicalRect area,
                            std::uint8_t most_alpha);

}  // namespace korvo::platform
