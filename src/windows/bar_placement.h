#pragma once

#include "platform/monitor_layout.h"
#include "windows/window_table.h"

namespace korvo {

// A control bar goes below the selection's right corner, or above it when the screen ends first.
PhysicalPoint place_bar(WindowKind kind, PhysicalRect selection,
                        const platform::MonitorLayout& layout, double scale_factor);

// The same on the present monitors, for a selection as the panels send it: from the desktop's
// corner.
PhysicalPoint place_bar(WindowKind kind, PhysicalRect selection, platform::Display& display);

}  // namespace korvo
