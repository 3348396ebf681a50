#pragma once

#include <span>
#include <string_view>

#include "base/result.h"

namespace korvo::device_frame {

enum class Shape { kLaptop, kMonitor, kAllInOne, kPhone, kTablet };
enum class Finish { kSilver, kGraphite, kBlack, kSky, kSand };

// How a model is drawn when no picture of it can be fetched.
struct Look {
  Shape shape;
  Finish finish;
  double bezel;  // from the screen to the outer edge, at the top and the sides
  double chin;   // the same below the screen
};

// Lengths are logical pixels of the frame picture.
struct ModelConfig {
  std::string_view name;  // also the picture's file name
  double frame_width;
  double frame_height;
  double screen_x;
  double screen_y;
  double screen_width;
  double screen_height;
  Look look;
};

std::span<const ModelConfig> all_models();

Result<ModelConfig> find_model(std::string_view name);

}  // namespace korvo::device_frame
