#pragma once

#include "base/geometry.h"

namespace korvo::scroll {

// The room the live picture may grow to: right of the selection, else left of it, else inside it.
// Everything is in physical pixels of the desktop.
PhysicalRect place_live_picture(PhysicalRect selection, PhysicalRect desktop, double scale_factor);

}  // namespace korvo::scroll
