#include "features/pin/pin_geometry.h"

#include <algorithm>

#include "shell/window.h"

namespace korvo::pin {
namespace {

// Logical pixels. The page insets the picture by the same margin.
constexpr double kMargin = 20;
constexpr double kLongestSide = 800;
constexpr double kShortestSide = 100;

}  // namespace

PhysicalRect window_over(PhysicalRect selection, double scale_factor) {
  const int margin = to_physical(kMargin, scale_factor);
  return {selection.x - margin, selection.y - margin, selection.width + 2 * margin,
          selection.height + 2 * margin};
}

PhysicalRect window_centered(PhysicalSize picture, const platform::Monitor& monitor) {
  const auto [shorter, longer] = std::minmax(picture.width, picture.height);
  const double wanted =
      shorter < kShortestSide ? kShortestSide / shorter : std::min(1.0, kLongestSide / longer);
  const double room = Window::kMaxSide / monitor.scale_factor - 2 * kMargin;
  const double factor = std::min(wanted, room / longer);
  const LogicalSize size{picture.width * factor + 2 * kMargin,
                         picture.height * factor + 2 * kMargin};
  return centered_in(monitor.bounds, to_physical(size, monitor.scale_factor));
}

}  // namespace korvo::pin
