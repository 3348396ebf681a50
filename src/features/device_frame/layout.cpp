#include "features/device_frame/layout.h"

#include <cmath>

namespace korvo::device_frame {
namespace {

template <typename Round>
Layout scaled(const ModelConfig& model, double scale, Round round) {
  const auto offset = [&](double logical) { return static_cast<int>(logical * scale); };
  const auto length = [&](double logical) { return static_cast<int>(round(logical * scale)); };
  return {{length(model.frame_width), length(model.frame_height)},
          {offset(model.screen_x), offset(model.screen_y), length(model.screen_width),
           length(model.screen_height)},
          scale};
}

}  // namespace

Layout desktop_layout(const ModelConfig& model, double scale) {
  return scaled(model, scale, [](double length) { return std::floor(length); });
}

Layout mobile_layout(const ModelConfig& model, double scale) {
  return scaled(model, scale, [](double length) { return std::ceil(length); });
}

}  // namespace korvo::device_frame
