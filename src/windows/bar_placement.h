#pragma once

#include "base/geometry.h"
#include "windows/window_table.h"

namespace korvo {

// A control bar goes below the selection's right corner, or above it when the desktop ends first.
PhysicalPoint place_bar(WindowKind kind, PhysicalRect selection, PhysicalRect desktop,
                        double scale_factor);

}  // namespace korvo
