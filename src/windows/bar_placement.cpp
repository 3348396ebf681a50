#include "windows/bar_placement.h"

#include <algorithm>

#include "windows/in_sight.h"

namespace korvo {
namespace {

constexpr double kMargin = 10;

}  // namespace

PhysicalPoint place_bar(WindowKind kind, PhysicalRect selection,
                        const platform::MonitorLayout& layout, double scale_factor) {
  const auto bar = to_physical(window_row(kind).size, scale_factor);
  const int margin = to_physical(kMargin, scale_factor);

  const auto within = [&](PhysicalRect area) {
    const int x = std::min(selection.right(), area.right()) - bar.width;
    const int lowest = area.bottom() - margin - bar.height;
    const int below = selection.bottom() + margin;
    const int y = below <= lowest ? below : std::min(selection.y - margin - bar.height, lowest);
    return PhysicalRect::at({std::max(x, area.x), std::max(y, area.y)}, bar);
  };
  return place_in_sight(selection, layout, within).origin();
}

PhysicalPoint place_bar(WindowKind kind, PhysicalRect selection, platform::Display& display) {
  const auto layout = platform::current_layout(display);
  return place_bar(kind, selection.moved_by(layout.bounds.origin()), layout,
                   platform::get_monitor_under_cursor(display).scale_factor);
}

}  // namespace korvo
