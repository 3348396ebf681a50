#include "imaging/orient.h"

namespace korvo::imaging {
namespace {

template <typename PixelAt>
Image generate(PhysicalSize size, PixelAt pixel_at) {
  Image result(size);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) result.at(x, y) = pixel_at(x, y);
  }
  return result;
}

}  // namespace

Image rotate90(const Image& image) {
  return generate({image.height(), image.width()},
                  [&](int x, int y) { return image.at(y, image.height() - 1 - x); });
}

Image rotate180(const Image& image) {
  return generate(image.size(), [&](int x, int y) {
    return image.at(image.width() - 1 - x, image.height() - 1 - y);
  });
}

Image rotate270(const Image& image) {
  return generate({image.height(), image.width()},
                  [&](int x, int y) { return image.at(image.width() - 1 - y, x); });
}

Image flip_horizontal(const Image& image) {
  return generate(image.size(), [&](int x, int y) { return image.at(image.width() - 1 - x, y); });
}

Image flip_vertical(const Image& image) {
  return generate(image.size(), [&](int x, int y) { return image.at(x, image.height() - 1 - y); });
}

}  // namespace korvo::imaging
