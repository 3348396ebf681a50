#pragma once

#include "features/device_frame/drawing/studio.h"

// Each draws one shape of device from the front, its screen still dark.
namespace korvo::device_frame::drawing {

void draw_laptop(const Device& device);
void draw_monitor(const Device& device);
void draw_all_in_one(const Device& device);
void draw_phone(const Device& device);
void draw_tablet(const Device& device);

// The corner radius of the screen, concentric with the body on hand-held devices.
double screen_radius(Shape shape);

}  // namespace korvo::device_frame::drawing
