#include "features/device_frame/drawing/studio.h"

#include <algorithm>
#include <array>

namespace korvo::device_frame::drawing {
namespace {

// In the order of `Finish`.
constexpr std::array<std::array<QRgb, 3>, 5> kMetals{{
    {0xf4f5f7, 0xd3d5da, 0x8e9199},
    {0xa9acb3, 0x74777f, 0x36383d},
    {0x5d6066, 0x303236, 0x131416},
    {0xdde9f4, 0xaec6dc, 0x68839d},
    {0xf1e6d8, 0xc9b69f, 0x84725d},
}};

QBrush gradient(QPointF from, QPointF to, std::initializer_list<QGradientStop> stops) {
  QLinearGradient shading(from, to);
  shading.setStops(stops);
  return shading;
}

}  // namespace

Metal metal_of(Finish finish) {
  const auto& [light, base, dark] = kMetals.at(static_cast<std::size_t>(finish));
  return {light, base, dark};
}

QBrush across(const QRectF& area, std::initializer_list<QGradientStop> stops) {
  return gradient(area.topLeft(), area.topRight(), stops);
}

QBrush down(const QRectF& area, std::initializer_list<QGradientStop> stops) {
  return gradient(area.topLeft(), area.bottomLeft(), stops);
}

QPainterPath rounded(const QRectF& area, double top_radius, double bottom_radius) {
  const double top = 2 * top_radius;
  const double bottom = 2 * bottom_radius;
  QPainterPath path({area.left(), area.top() + top_radius});
  const auto corner = [&](double x, double y, double diameter, double angle) {
    if (diameter > 0) {
      path.arcTo(x, y, diameter, diameter, angle, -90);
    } else {
      path.lineTo(x, y);
    }
  };
  corner(area.left(), area.top(), top, 180);
  corner(area.right() - top, area.top(), top, 90);
  corner(area.right() - bottom, area.bottom() - bottom, bottom, 0);
  corner(area.left(), area.bottom() - bottom, bottom, 270);
  path.closeSubpath();
  return path;
}

QPainterPath rounded(const QRectF& area, double radius) {
  return rounded(area, radius, radius);
}

QRectF inset(const QRectF& area, double by) {
  return area.adjusted(by, by, -by, -by);
}

QRectF centred_below(const QRectF& above, double width, double height) {
  return {above.center().x() - width / 2, above.bottom(), width, height};
}

void draw_glass_slab(const Device& device, double top_radius, double bottom_radius, double rim) {
  const auto layer = [&](double depth, const QBrush& brush) {
    device.painter.fillPath(rounded(inset(device.body, depth), std::max(0.0, top_radius - depth),
                                    std::max(0.0, bottom_radius - depth)),
                            brush);
  };
  const auto& [light, base, dark] = device.metal;
  layer(0, dark);
  layer(rim * 0.2,
        down(device.body, {{0, light}, {0.08, base}, {0.5, light}, {0.92, base}, {1, light}}));
  layer(rim * 0.6, base);
  layer(rim, QColor(0x2a2b2f));
  layer(rim * 1.35, down(device.body, {{0, 0x111114}, {1, 0x060607}}));
}

void draw_camera(const Device& device, QPointF centre, double radius) {
  const auto disc = [&](QPointF at, double size, const QColor& colour) {
    QPainterPath path;
    path.addEllipse(at, size, size);
    device.painter.fillPath(path, colour);
  };
  disc(centre, radius, 0x1d1e23);
  disc(centre, radius * 0.6, 0x0b1226);
  disc(centre - QPointF(radius, radius) * 0.18, radius * 0.2, 0x3f5a96);
}

void draw_ground_shadow(const Device& device, const QRectF& foot) {
  const double half_width = std::min(foot.width() * 0.62, device.picture.width() * 0.495);
  const double half_height =
      std::min(device.picture.bottom() - foot.bottom() - 1, device.picture.height() * 0.02);
  QRadialGradient shade({0, 0}, 1);
  shade.setStops({{0, QColor(0, 0, 0, 120)},
                  {0.55, QColor(0, 0, 0, 70)},
                  {0.8, QColor(0, 0, 0, 22)},
                  {1, QColor(0, 0, 0, 0)}});
  device.painter.save();
  device.painter.translate(foot.center().x(), foot.bottom());
  device.painter.scale(half_width, half_height);
  device.painter.fillRect(QRectF(-1, -1, 2, 2), shade);
  device.painter.restore();
}

}  // namespace korvo::device_frame::drawing
