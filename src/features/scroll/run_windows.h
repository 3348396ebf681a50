#pragma once

#include "windows/context.h"

// The control bar and the live picture that accompany a run. A `selection` is as the panel sends
// it: in physical pixels from the desktop's top-left corner.
namespace korvo::scroll {

Window& open_scroll_control_bar(Context& context, PhysicalRect selection);
void open_scroll_image_window(Context& context, PhysicalRect selection);

// Moves the live picture; `position` is in desktop coordinates, like the one its page was given.
void adjust_window_position(Context& context, PhysicalPoint position);

void close_run_windows(Context& context);

}  // namespace korvo::scroll
