#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/image.h"

namespace korvo::scroll {

// The brightness of a frame from row `top` down.
class GreyImage {
 public:
  explicit GreyImage(const imaging::Image& image, int top = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  int at(int x, int y) const { return values_[static_cast<std::size_t>(y * width_ + x)]; }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> values_;
};

}  // namespace korvo::scroll
