#pragma once

#include <functional>

#include "platform/monitor_layout.h"

namespace korvo {

// `place` fits a window that accompanies a selection into an area, at first the whole desktop.
// Between monitors of different sizes the desktop has parts that no one can see; a window that
// would reach into them is placed on the selection's monitor instead.
PhysicalRect place_in_sight(PhysicalRect selection, const platform::MonitorLayout& layout,
                            const std::function<PhysicalRect(PhysicalRect area)>& place);

}  // namespace korvo
