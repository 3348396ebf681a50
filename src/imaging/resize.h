#pragma once

#include "imaging/rows.h"

namespace korvo::imaging {

enum class Filter {
  kArea,      // the mean of the pixels covered: cheap, for thumbnails
  kLanczos3,  // sharp, for enlarging and for pictures shown at full size
};

// Stretches the image to exactly `size`. It is read a row at a time, so a long one costs no copy.
Image resize(const Rows& image, PhysicalSize size, Filter filter);

// The largest size with the proportions of `size` inside `box`, at least one pixel each way.
PhysicalSize fit_inside(PhysicalSize size, PhysicalSize box);

}  // namespace korvo::imaging
