#pragma once

#include "imaging/image.h"

namespace korvo::imaging {

enum class Filter {
  kArea,      // the mean of the pixels covered: cheap, for thumbnails
  kLanczos3,  // sharp, for enlarging and for pictures shown at full size
};

// Stretches the image to exactly `size`.
Image resize(const Image& image, PhysicalSize size, Filter filter);

// The largest size with the proportions of `size` inside `box`, at least one pixel each way.
PhysicalSize fit_inside(PhysicalSize size, PhysicalSize box);

}  // namespace korvo::imaging
