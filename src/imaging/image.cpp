#include "imaging/image.h"

#include <cassert>

namespace korvo::imaging {

Image::Image(PhysicalSize size, Rgba fill) : size_(size), pixels_(index(0, size.height), fill) {}

Image::Image(PhysicalSize size, std::vector<Rgba> pixels)
    : size_(size), pixels_(std::move(pixels)) {
  assert(pixels_.size() == index(0, size.height));
}

}  // namespace korvo::imaging
