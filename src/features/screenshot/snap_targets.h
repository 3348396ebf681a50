#pragma once

#include "base/json.h"
#include "platform/monitor_layout.h"
#include "platform/window_list.h"

namespace korvo::screenshot {

// The rectangles that a selection can snap to, as the panels take them: the visible windows that
// have a title from the top down, then each monitor at level 0. An entry is [title, x, y, width,
// height, level], measured from the desktop's corner.
Json window_positions(const platform::WindowList& window_list,
                      const platform::MonitorLayout& layout);

}  // namespace korvo::screenshot
