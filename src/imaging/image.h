#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "base/rgba.h"

namespace korvo::imaging {

// 8-bit RGBA pixels in rows from the top, without padding. Either side may be 0.
class Image {
 public:
  Image() = default;
  explicit Image(PhysicalSize size, Rgba fill = {});
  // Takes over `pixels`, which must hold width x height of them.
  Image(PhysicalSize size, std::vector<Rgba> pixels);

  int width() const { return size_.width; }
  int height() const { return size_.height; }
  PhysicalSize size() const { return size_; }
  PhysicalRect bounds() const { return {0, 0, size_.width, size_.height}; }
  bool empty() const { return pixels_.empty(); }

  std::span<Rgba> pixels() { return pixels_; }
  std::span<const Rgba> pixels() const { return pixels_; }
  std::span<Rgba> row(int y) { return pixels().subspan(index(0, y), row_length()); }
  std::span<const Rgba> row(int y) const { return pixels().subspan(index(0, y), row_length()); }
  Rgba& at(int x, int y) { return pixels_[index(x, y)]; }
  Rgba at(int x, int y) const { return pixels_[index(x, y)]; }

  bool operator==(const Image&) const = default;

 private:
  std::size_t row_length() const { return static_cast<std::size_t>(size_.width); }
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * row_length() + static_cast<std::size_t>(x);
  }

  PhysicalSize size_{};
  std::vector<Rgba> pixels_;
};

// A finished picture that several threads may read without copying it.
using SharedImage = std::shared_ptr<const Image>;

inline SharedImage share(Image image) {
  return std::make_shared<const Image>(std::move(image));
}

}  // namespace korvo::imaging
