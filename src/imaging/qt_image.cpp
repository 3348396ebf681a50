#include "imaging/qt_image.h"

namespace korvo::imaging {

QImage view_as_qt(const Image& image) {
  return {reinterpret_cast<const uchar*>(image.pixels().data()), image.width(), image.height(),
          QImage::Format_RGBA8888};
}

Image from_qt(QImage image) {
  image.convertTo(QImage::Format_RGBA8888);
  const auto* first = reinterpret_cast<const Rgba*>(image.constBits());
  const auto count = static_cast<std::size_t>(image.width()) * image.height();
  return {{image.width(), image.height()}, std::vector<Rgba>(first, first + count)};
}

}  // namespace korvo::imaging
