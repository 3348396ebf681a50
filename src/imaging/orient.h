#pragma once

#include "imaging/image.h"

namespace korvo::imaging {

// Turns are clockwise.
Image rotate90(const Image& image);
Image rotate180(const Image& image);
Image rotate270(const Image& image);

Image flip_horizontal(const Image& image);
Image flip_vertical(const Image& image);

}  // namespace korvo::imaging
