#include "features/device_frame/drawing/frame.h"

#include <algorithm>
#include <array>

#include "features/device_frame/drawing/bodies.h"
#include "imaging/qt_image.h"

namespace korvo::device_frame {
namespace {

using namespace drawing;

// Twice the chooser's cell, so that it stays sharp on a scaled monitor.
constexpr QSizeF kPreviewBox(465, 276);

// In the order of `Shape`.
constexpr std::array kBodies{draw_laptop, draw_monitor, draw_all_in_one, draw_phone, draw_tablet};

// Draws the device and lets `paint_screen` deal with the outline of its screen.
template <typename PaintScreen>
imaging::Image draw(const ModelConfig& model, const Layout& layout, PaintScreen paint_screen) {
  QImage image(layout.canvas.width, layout.canvas.height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(layout.scale, layout.scale);

  // From the layout's whole pixels, not the model's fractions: a blurred edge would be a seam.
  const QRectF screen = painter.transform().inverted().mapRect(
      QRectF(layout.screen.x, layout.screen.y, layout.screen.width, layout.screen.height));
  const Look& look = model.look;
  kBodies.at(static_cast<std::size_t>(look.shape))({
      .painter = painter,
      .picture = {0, 0, model.frame_width, model.frame_height},
      .screen = screen,
      .body = screen.adjusted(-look.bezel, -look.bezel, look.bezel, look.chin),
      .look = look,
      .metal = metal_of(look.finish),
  });

  painter.resetTransform();
  paint_screen(painter, rounded(QRectF(layout.screen.x, layout.screen.y, layout.screen.width,
                                       layout.screen.height),
                                screen_radius(look.shape) * layout.scale));
  painter.end();
  return imaging::from_qt(std::move(image));
}

}  // namespace

imaging::Image draw_frame(const ModelConfig& model, const Layout& layout) {
  return draw(model, layout, [](QPainter& painter, const QPainterPath& screen) {
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(screen, Qt::black);
  });
}

imaging::Image draw_preview(const ModelConfig& model) {
  const double scale =
      std::min(kPreviewBox.width() / model.frame_width, kPreviewBox.height() / model.frame_height);
  return draw(model, mobile_layout(model, scale),
              [](QPainter& painter, const QPainterPath& screen) {
                QLinearGradient wallpaper(screen.boundingRect().topLeft(),
                                          screen.boundingRect().bottomRight());
                wallpaper.setStops({{0, 0x1b77ff}, {0.55, 0x8f7bff}, {1, 0xffb4a2}});
                painter.fillPath(screen, wallpaper);
              });
}

}  // namespace korvo::device_frame
