#pragma once

#include <ostream>

#include "imaging/image.h"

namespace korvo {

inline constexpr Rgba kBlack{0, 0, 0, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kRed{255, 0, 0, 255};

// A colour that tells where it came from, so that a shifted or mirrored pixel shows.
inline Rgba colour_of(int x, int y) {
  return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
          static_cast<std::uint8_t>((x >> 8) * 16 + (y >> 8)), 255};
}

inline imaging::Image coordinate_picture(PhysicalRect area) {
  imaging::Image image(area.size());
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) image.at(x, y) = colour_of(area.x + x, area.y + y);
  }
  return image;
}

inline void PrintTo(Rgba pixel, std::ostream* out) {
  *out << "rgba(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ")";
}

}  // namespace korvo
