#pragma once

#include "features/device_frame/layout.h"
#include "imaging/image.h"

namespace korvo::device_frame {

// Stretches the capture into the screen; the frame keeps its proportions.
imaging::Image compose_desktop(const imaging::Image& capture, const imaging::Image& frame,
                               const Layout& layout);

// Keeps the capture, which has the screen's size, pixel for pixel; the frame is stretched.
imaging::Image compose_mobile(imaging::Image capture, const imaging::Image& frame,
                              const ModelConfig& model, const Layout& layout);

// Makes the corners transparent outside quarter circles, with a hard edge.
void mask_corners(imaging::Image& image, int radius);

}  // namespace korvo::device_frame
