#include "imaging/rows.h"

#include <algorithm>

namespace korvo::imaging {

Rows::Rows(const Image& image) : parts_{&image}, ends_{image.height()}, width_(image.width()) {}

Rows::Rows(std::vector<SharedImage> strips) : owned_(std::move(strips)) {
  for (const SharedImage& strip : owned_) {
    parts_.push_back(strip.get());
    ends_.push_back((ends_.empty() ? 0 : ends_.back()) + strip->height());
  }
  if (!owned_.empty()) width_ = owned_.front()->width();
}

std::span<const Rgba> Rows::row(int y) const {
  const auto part = static_cast<std::size_t>(std::ranges::upper_bound(ends_, y) - ends_.begin());
  const int top = part == 0 ? 0 : ends_[part - 1];
  return parts_[part]->row(y - top);
}

Image Rows::join() const {
  Image image(size());
  for (int y = 0; y < image.height(); ++y) std::ranges::copy(row(y), image.row(y).begin());
  return image;
}

}  // namespace korvo::imaging
