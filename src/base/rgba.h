#pragma once

#include <cstdint>

namespace korvo {

// One pixel with straight (not premultiplied) alpha, laid out as PNG stores it.
struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Rgba&) const = default;
};

static_assert(sizeof(Rgba) == 4);

}  // namespace korvo
