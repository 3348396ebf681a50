#pragma once

#include "base/geometry.h"
#include "platform/display.h"

// A pin's window is its picture with a margin for the shadow on every side.
namespace korvo::pin {

// Puts the picture exactly over the piece of the desktop it was taken from.
PhysicalRect window_over(PhysicalRect selection, double scale_factor);

// Centres the picture on the monitor, neither too large to handle nor too thin to grab.
PhysicalRect window_centered(PhysicalSize picture, const platform::Monitor& monitor);

}  // namespace korvo::pin
