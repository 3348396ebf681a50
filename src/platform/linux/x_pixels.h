#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"
#include "base/rgba.h"
#include "platform/linux/x_connection.h"

namespace korvo::platform {

// The depth whose pixels have ten bits a channel; the others that we read have eight.
inline constexpr int kDeepColourDepth = 30;

// The pixels of `area` of a window or pixmap, in rows from the top: opaque, and transparent where
// the area leaves the drawable.
Result<std::vector<Rgba>> read_pixels(const XConnection& x, xcb_drawable_t drawable,
                                      PhysicalRect area);

// Appends the opacity of each pixel of `area` of a window or pixmap, in rows from the top: 0 where
// the area leaves the drawable, and 255 throughout one without transparency.
Result<> read_opacity(const XConnection& x, xcb_drawable_t drawable, PhysicalRect area,
                      std::vector<std::uint8_t>& out);

}  // namespace korvo::platform
