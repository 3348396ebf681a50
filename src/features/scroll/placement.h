#pragma once

#include "base/geometry.h"
#include "platform/monitor_layout.h"

namespace korvo::scroll {

// The scale of the live picture: that of the monitor under the selection's bottom right corner.
double live_picture_scale(PhysicalRect selection, const platform::MonitorLayout& layout);

// The most that the live picture covers: a narrow column as tall as the selection.
PhysicalSize live_picture_box(PhysicalRect selection, double scale_factor);

// The room the live picture may grow to: right of the selection, else left of it, else inside it.
// Everything is in physical pixels of the desktop.
PhysicalRect place_live_picture(PhysicalRect selection, PhysicalRect desktop, double scale_factor);

}  // namespace korvo::scroll
