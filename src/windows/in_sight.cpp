#include "windows/in_sight.h"

#include <algorithm>
#include <cstdint>

namespace korvo {
namespace {

bool is_in_sight(PhysicalRect window, const platform::MonitorLayout& layout) {
  const int right = window.right() - 1;
  const int bottom = window.bottom() - 1;
  return layout.find(window.origin()) && layout.find({right, window.y}) &&
         layout.find({window.x, bottom}) && layout.find({right, bottom});
}

}  // namespace

PhysicalRect place_in_sight(PhysicalRect selection, const platform::MonitorLayout& layout,
                            const std::function<PhysicalRect(PhysicalRect area)>& place) {
  const PhysicalRect window = place(layout.bounds);
  if (layout.monitors.size() < 2 || is_in_sight(window, layout)) return window;

  const auto share = [selection](const platform::Monitor& monitor) {
    const PhysicalRect common = intersection(monitor.bounds, selection);
    return std::int64_t{common.width} * common.height;
  };
  return place(std::ranges::max_element(layout.monitors, {}, share)->bounds);
}

}  // namespace korvo
