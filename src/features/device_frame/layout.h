#pragma once

#include "base/geometry.h"
#include "features/device_frame/models.h"

namespace korvo::device_frame {

// A model's geometry in whole pixels of the result.
struct Layout {
  PhysicalSize canvas;
  PhysicalRect screen;
  double scale = 1;
};

// For a whole monitor stretched into the screen: sizes round down.
Layout desktop_layout(const ModelConfig& model, double scale);

// For what lies beneath the frame window: sizes round up.
Layout mobile_layout(const ModelConfig& model, double scale);

}  // namespace korvo::device_frame
