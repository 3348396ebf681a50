#pragma once

#include "base/geometry.h"

namespace korvo::recording {

// The bar goes below the selection's right corner, or above it when the desktop ends first.
PhysicalPoint place_bar(PhysicalRect selection, PhysicalRect desktop, double scale_factor);

}  // namespace korvo::recording
