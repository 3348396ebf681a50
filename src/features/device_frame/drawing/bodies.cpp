#include "features/device_frame/drawing/bodies.h"

#include <algorithm>

namespace korvo::device_frame::drawing {
namespace {

// Well beyond the cut of the capture's corners, or the gap between the two would show.
constexpr double kPhoneScreenRadius = 42;
constexpr double kTabletScreenRadius = 18;

constexpr QColor kClear(0, 0, 0, 0);

QPointF above_screen(const Device& device) {
  return {device.screen.center().x(), device.screen.top() - device.look.bezel * 0.42};
}

// Darkens a metal bar toward both ends, so that it looks rounded there.
void shade_ends(const Device& device, const QPainterPath& bar) {
  const QColor shade(0, 0, 0, 85);
  const QColor shine(255, 255, 255, 70);
  device.painter.fillPath(bar, across(bar.boundingRect(), {{0, shade},
                                                           {0.012, shine},
                                                           {0.035, QColor(0, 0, 0, 45)},
                                                           {0.12, kClear},
                                                           {0.88, kClear},
                                                           {0.965, QColor(0, 0, 0, 45)},
                                                           {0.988, shine},
                                                           {1, shade}}));
}

// A neck from the body down to a flat foot at the bottom of the picture.
void draw_stand(const Device& device, double neck_share, double foot_share) {
  const auto& [light, base, dark] = device.metal;
  const double foot_height = device.picture.height() * 0.014;
  const double neck_bottom = device.picture.height() * 0.98 - foot_height;
  const QRectF neck = centred_below(device.body, device.body.width() * neck_share,
                                    neck_bottom - device.body.bottom());
  const QRectF foot = centred_below(neck, device.body.width() * foot_share, foot_height);

  draw_ground_shadow(device, foot);
  // Reaches behind the body and the foot, so that no hairline opens between them.
  device.painter.fillRect(
      neck.adjusted(0, -8, 0, 8),
      down(neck, {{0, dark}, {0.3, base}, {0.72, light}, {0.9, base}, {1, base.darker(112)}}));
  const QPainterPath plate = rounded(foot, foot_height * 0.2, foot_height * 0.35);
  device.painter.fillPath(plate, down(foot, {{0, light}, {0.3, base}, {0.75, base}, {1, dark}}));
  shade_ends(device, plate);
}

// A key that stands out of the body's edge; `top` and `length` are shares of the body's height.
void draw_side_key(const Device& device, double edge, double top, double length) {
  constexpr double kReach = 2.6;
  const QRectF key(edge - kReach, device.body.top() + device.body.height() * top, 2 * kReach,
                   device.body.height() * length);
  const auto& [light, base, dark] = device.metal;
  device.painter.fillPath(
      rounded(key, 1.5),
      down(key, {{0, dark}, {0.1, light}, {0.25, base}, {0.9, base}, {1, dark}}));
}

}  // namespace

void draw_laptop(const Device& device) {
  const auto& [light, base, dark] = device.metal;
  const double width = std::min(device.body.width() * 1.19, device.picture.width() * 0.97);
  const double thickness = width * 0.026;
  const QRectF deck = centred_below(device.body, width, thickness).translated(0, -2);
  const QRectF feet = centred_below(deck, width * 0.86, thickness * 0.14);

  draw_ground_shadow(device, feet);
  for (const double left : {feet.left(), feet.right() - width * 0.06}) {
    device.painter.fillPath(
        rounded({left, feet.top() - 4, width * 0.06, feet.height() + 4}, 0, feet.height() * 0.7),
        QColor(0x1b1c1e));
  }

  draw_glass_slab(device, 22 + device.look.bezel * 0.5, 0, 4.5);
  draw_camera(device, above_screen(device), std::min(6.0, device.look.bezel * 0.2));
  QRectF hinge = inset(device.body, 6);
  hinge.setTop(device.screen.bottom() + device.look.chin * 0.5);
  hinge.setBottom(device.body.bottom());
  device.painter.fillRect(hinge, down(hinge, {{0, 0x242529}, {1, 0x121315}}));

  const QPainterPath shell = rounded(deck, 4, thickness * 0.62);
  device.painter.fillPath(shell, down(deck, {{0, light}, {0.1, base}, {0.55, base}, {1, dark}}));
  shade_ends(device, shell);

  const QRectF grip(deck.center().x() - width * 0.075, deck.top(), width * 0.15, thickness * 0.36);
  device.painter.fillPath(
      rounded(grip, 0, grip.height() * 0.95),
      across(grip, {{0, dark}, {0.1, base.darker(110)}, {0.9, base.darker(110)}, {1, dark}}));
}

void draw_monitor(const Device& device) {
  draw_stand(device, 0.13, 0.3);
  draw_glass_slab(device, device.look.bezel * 0.6, device.look.bezel * 0.6,
                  device.look.bezel * 0.15);
}

void draw_all_in_one(const Device& device) {
  const double radius = 24 + device.look.bezel * 0.3;
  draw_stand(device, 0.23, 0.25);
  draw_glass_slab(device, radius, radius, 5);
  draw_camera(device, above_screen(device), 9);

  const auto& [light, base, dark] = device.metal;
  QRectF chin = inset(device.body, 1);
  chin.setTop(device.screen.bottom() + device.look.bezel);
  const QPainterPath plate = rounded(chin, 0, radius - 1);
  device.painter.fillPath(plate, across(chin, {{0, base}, {0.5, light}, {1, base}}));
  device.painter.fillPath(plate, down(chin, {{0.9, kClear}, {1, QColor(0, 0, 0, 40)}}));
}

void draw_phone(const Device& device) {
  draw_side_key(device, device.body.left(), 0.2, 0.07);
  draw_side_key(device, device.body.left(), 0.29, 0.07);
  draw_side_key(device, device.body.right(), 0.24, 0.11);
  const double radius = kPhoneScreenRadius + device.look.bezel;
  draw_glass_slab(device, radius, radius, 4.5);

  const QRectF earpiece(device.screen.center().x() - 26, above_screen(device).y(), 52, 3);
  device.painter.fillPath(rounded(earpiece, 1.5), QColor(0x303136));
  draw_camera(device, {earpiece.right() + 12, earpiece.center().y()}, 2.8);
}

void draw_tablet(const Device& device) {
  draw_side_key(device, device.body.right(), 0.08, 0.045);
  draw_side_key(device, device.body.right(), 0.135, 0.045);
  const double radius = kTabletScreenRadius + device.look.bezel * 0.8;
  draw_glass_slab(device, radius, radius, 3.5);
  draw_camera(device, above_screen(device), 3.6);
}

double screen_radius(Shape shape) {
  if (shape == Shape::kPhone) return kPhoneScreenRadius;
  return shape == Shape::kTablet ? kTabletScreenRadius : 0;
}

}  // namespace korvo::device_frame::drawing
