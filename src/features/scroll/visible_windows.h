#pragma once

#include <vector>

#include "base/geometry.h"
#include "platform/window_list.h"

namespace korvo::scroll {

// The windows that show in `area`, top-most first, without ours and without system overlays.
std::vector<platform::DesktopWindow> select_visible_windows(
    std::vector<platform::DesktopWindow> windows, PhysicalRect area);

}  // namespace korvo::scroll
