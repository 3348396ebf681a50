#pragma once

#include <span>
#include <vector>

#include "imaging/image.h"

namespace korvo::imaging {

// The rows of a picture from the top, wherever they are kept: in one image, or in strips of one
// width, as a picture too long to be copied whole is.
class Rows {
 public:
  // Of an image that outlives this view. Implicit, so that whatever reads rows reads any image.
  Rows(const Image& image);
  // Of strips of one width, top to bottom, which it shares.
  explicit Rows(std::vector<SharedImage> strips);

  PhysicalSize size() const { return {width_, ends_.empty() ? 0 : ends_.back()}; }
  std::span<const Rgba> row(int y) const;

  // In one piece: a copy of all the pixels.
  Image join() const;

 private:
  std::vector<SharedImage> owned_;
  std::vector<const Image*> parts_;
  std::vector<int> ends_;  // the row after each part
  int width_ = 0;
};

}  // namespace korvo::imaging
