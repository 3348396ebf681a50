#include "windows/bar_placement.h"

#include <algorithm>

namespace korvo {
namespace {

constexpr double kMargin = 10;

}  // namespace

PhysicalPoint place_bar(WindowKind kind, PhysicalRect selection, PhysicalRect desktop,
                        double scale_factor) {
  const auto bar = to_physical(window_row(kind).size, scale_factor);
  const int margin = to_physical(kMargin, scale_factor);

  const int x = std::min(selection.right(), desktop.right()) - bar.width;
  const int lowest = desktop.bottom() - margin - bar.height;
  const int below = selection.bottom() + margin;
  const int y = below <= lowest ? below : std::min(selection.y - margin - bar.height, lowest);
  return {std::max(x, desktop.x), std::max(y, desktop.y)};
}

}  // namespace korvo
