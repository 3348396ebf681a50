#include "base/geometry.h"

#include <algorithm>
#include <cmath>

namespace korvo {

int to_pixel(double value) {
  constexpr double kLimit = 1 << 28;
  return std::isnan(value) ? 0 : static_cast<int>(std::round(std::clamp(value, -kLimit, kLimit)));
}

PhysicalRect to_rect(double x, double y, double width, double height) {
  return {to_pixel(x), to_pixel(y), to_pixel(width), to_pixel(height)};
}

int to_physical(double logical, double scale_factor) {
  return to_pixel(logical * scale_factor);
}

PhysicalSize to_physical(LogicalSize size, double scale_factor) {
  return {to_physical(size.width, scale_factor), to_physical(size.height, scale_factor)};
}

LogicalSize to_logical(PhysicalSize size, double scale_factor) {
  return {size.width / scale_factor, size.height / scale_factor};
}

PhysicalRect intersection(PhysicalRect a, PhysicalRect b) {
  const int x = std::max(a.x, b.x);
  const int y = std::max(a.y, b.y);
  const PhysicalRect overlap{x, y, std::min(a.right(), b.right()) - x,
                             std::min(a.bottom(), b.bottom()) - y};
  return overlap.empty() ? PhysicalRect{} : overlap;
}

PhysicalRect bounding_box(PhysicalRect a, PhysicalRect b) {
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

PhysicalRect centered_in(PhysicalRect area, PhysicalSize size) {
  return PhysicalRect::at({to_pixel(area.x + (area.width - size.width) * 0.5),
                           to_pixel(area.y + (area.height - size.height) * 0.5)},
                          size);
}

}  // namespace korvo
