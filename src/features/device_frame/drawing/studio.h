#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <initializer_list>

#include "features/device_frame/models.h"

// The materials and parts that all drawn devices share.
namespace korvo::device_frame::drawing {

// One finish under the light, in the shade and in between.
struct Metal {
  QColor light;
  QColor base;
  QColor dark;
};

// One device being drawn. The painter's unit is the logical pixel.
struct Device {
  QPainter& painter;
  QRectF picture;
  QRectF screen;
  QRectF body;  // the screen with its bezel and chin
  Look look;
  Metal metal;
};

Metal metal_of(Finish finish);

QBrush across(const QRectF& area, std::initializer_list<QGradientStop> stops);
QBrush down(const QRectF& area, std::initializer_list<QGradientStop> stops);

QPainterPath rounded(const QRectF& area, double top_radius, double bottom_radius);
QPainterPath rounded(const QRectF& area, double radius);
QRectF inset(const QRectF& area, double by);
QRectF centred_below(const QRectF& above, double width, double height);

// A metal rim `rim` wide around dark glass, filling the device's body.
void draw_glass_slab(const Device& device, double top_radius, double bottom_radius, double rim);
void draw_camera(const Device& device, QPointF centre, double radius);
// The soft shadow on the table under something that stands on the lower edge of `foot`.
void draw_ground_shadow(const Device& device, const QRectF& foot);

}  // namespace korvo::device_frame::drawing
