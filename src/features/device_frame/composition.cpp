#include "features/device_frame/composition.h"

#include <algorithm>

#include "imaging/compose.h"
#include "imaging/resize.h"

namespace korvo::device_frame {
namespace {

using imaging::Filter;
using imaging::Image;

constexpr double kPhoneCornerRadius = 30;
constexpr double kOtherCornerRadius = 10;

Image stack(const Image& content, const Image& frame, const Layout& layout) {
  Image canvas(layout.canvas);
  imaging::paste(canvas, content, {layout.screen.x, layout.screen.y});
  imaging::overlay(canvas, frame);
  return canvas;
}

}  // namespace

Image compose_desktop(const Image& capture, const Image& frame, const Layout& layout) {
  const PhysicalSize screen{layout.screen.width, layout.screen.height};
  const PhysicalSize fitted = imaging::fit_inside(frame.size(), layout.canvas);
  return stack(imaging::resize(capture, screen, Filter::kLanczos3),
               imaging::resize(frame, fitted, Filter::kLanczos3), layout);
}

Image compose_mobile(Image capture, const Image& frame, const ModelConfig& model,
                     const Layout& layout) {
  const double radius = model.look.shape == Shape::kPhone ? kPhoneCornerRadius : kOtherCornerRadius;
  mask_corners(capture, static_cast<int>(radius * layout.scale));
  return stack(capture, imaging::resize(frame, layout.canvas, Filter::kLanczos3), layout);
}

void mask_corners(Image& image, int radius) {
  // How far a position lies beyond the centre of the nearer corner's circle.
  const auto beyond = [&](int position, int length) {
    return std::max({0, radius - position, position - (length - 1 - radius)});
  };
  for (int y = 0; y < image.height(); ++y) {
    const int dy = beyond(y, image.height());
    for (int x = 0; dy > 0 && x < image.width(); ++x) {
      const int dx = beyond(x, image.width());
      if (dx * dx + dy * dy > radius * radius) image.at(x, y).a = 0;
    }
  }
}

}  // namespace korvo::device_frame
