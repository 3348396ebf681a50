#include "imaging/compose.h"

#include <algorithm>

namespace korvo::imaging {
namespace {

// Hands `combine` each row of `top` with the piece of `canvas` beneath it, both cut to the overlap.
template <typename Combine>
void for_overlapping_rows(Image& canvas, const Image& top, PhysicalPoint at, Combine combine) {
  const PhysicalRect area = intersection(canvas.bounds(), top.bounds().moved_by(at));
  if (area.empty()) return;
  for (int y = area.y; y < area.bottom(); ++y) {
    combine(top.row(y - at.y).subspan(area.x - at.x, area.width),
            canvas.row(y).subspan(area.x, area.width));
  }
}

Rgba source_over(Rgba top, Rgba base) {
  if (top.a == 0) return base;
  if (top.a == 255) return top;

  const auto unit = [](std::uint8_t sample) { return static_cast<float>(sample) / 255.0F; };
  const auto byte = [](float value) { return static_cast<std::uint8_t>(value * 255.0F); };
  const float top_alpha = unit(top.a);
  const float base_alpha = unit(base.a);
  const float alpha = (top_alpha + base_alpha) - top_alpha * base_alpha;
  const auto mix = [&](std::uint8_t above, std::uint8_t below) {
    return byte((unit(above) * top_alpha + unit(below) * base_alpha * (1.0F - top_alpha)) / alpha);
  };
  return {mix(top.r, base.r), mix(top.g, base.g), mix(top.b, base.b), byte(alpha)};
}

}  // namespace

Image crop(const Image& image, PhysicalRect area) {
  const PhysicalRect inside = intersection(image.bounds(), area);
  if (inside.empty()) return {};
  Image part(inside.size());
  paste(part, image, {-inside.x, -inside.y});
  return part;
}

void paste(Image& canvas, const Image& top, PhysicalPoint at) {
  for_overlapping_rows(canvas, top, at, [](std::span<const Rgba> above, std::span<Rgba> below) {
    std::ranges::copy(above, below.begin());
  });
}

void overlay(Image& canvas, const Image& top, PhysicalPoint at) {
  for_overlapping_rows(canvas, top, at, [](std::span<const Rgba> above, std::span<Rgba> below) {
    std::ranges::transform(above, below, below.begin(), source_over);
  });
}

}  // namespace korvo::imaging
