#pragma once

#include <string_view>

#include "base/geometry.h"
#include "base/result.h"
#include "imaging/image.h"

namespace korvo::imaging {

struct Scaled {
  Image image;
  // The picture's own size, upright.
  PhysicalSize full;
};

// The picture no larger than `bound`, its sides in their proportion. A PNG is scaled down row by
// row as it is read, so that a small file of many pixels costs no more than what is shown; other
// formats scale as their decoder can. Every pixel is read: a damaged file fails as in `decode`.
Result<Scaled> decode_within(std::string_view bytes, PhysicalSize bound);

}  // namespace korvo::imaging
