#pragma once

#include "features/device_frame/layout.h"
#include "imaging/image.h"

namespace korvo::device_frame {

// Our own neutral picture of the model, transparent exactly where the layout has its screen.
imaging::Image draw_frame(const ModelConfig& model, const Layout& layout);

// The same device, small and with a wallpaper on its screen, for the chooser.
imaging::Image draw_preview(const ModelConfig& model);

}  // namespace korvo::device_frame
