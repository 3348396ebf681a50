#include "features/scroll/stitcher/grey_image.h"

#include <algorithm>

namespace korvo::scroll {
namespace {

std::uint8_t rec709_luma(Rgba pixel) {
  return static_cast<std::uint8_t>((2126U * pixel.r + 7152U * pixel.g + 722U * pixel.b) / 10000U);
}

}  // namespace

GreyImage::GreyImage(const imaging::Image& image, int top)
    : width_(image.width()),
      height_(image.height() - top),
      values_(static_cast<std::size_t>(width_ * height_)) {
  std::ranges::transform(image.pixels().last(values_.size()), values_.begin(), rec709_luma);
}

}  // namespace korvo::scroll
