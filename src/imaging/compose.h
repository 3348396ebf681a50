#pragma once

#include "imaging/image.h"

namespace korvo::imaging {

// The part of `area` that lies inside the image; empty when none does.
Image crop(const Image& image, PhysicalRect area);

// Replaces pixels of `canvas` by `top`, whose corner goes to `at`. What sticks out is cut off.
void paste(Image& canvas, const Image& top, PhysicalPoint at = {});

// Like `paste`, but blends by alpha (source over).
void overlay(Image& canvas, const Image& top, PhysicalPoint at = {});

}  // namespace korvo::imaging
