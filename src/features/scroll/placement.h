#pragma once

#include "base/geometry.h"

// Where the two small windows of a run go. Everything is in physical pixels of the desktop.
namespace korvo::scroll {

// Right-aligned below the selection, or above it when the desktop ends first.
PhysicalPoint place_bar(PhysicalRect selection, PhysicalRect desktop, double scale_factor);

// The room the live picture may grow to: right of the selection, else left of it, else inside it.
PhysicalRect place_live_picture(PhysicalRect selection, PhysicalRect desktop, double scale_factor);

}  // namespace korvo::scroll
