#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

#include "imaging/compose.h"
#include "imaging/image.h"

// Pages of made-up writing. Like real text, they repeat a limited set of glyphs.
namespace korvo::synthetic {

inline constexpr Rgba kPaper{255, 255, 255, 255};
inline constexpr int kLineHeight = 20;
inline constexpr PhysicalSize kGlyph{9, 12};

inline void draw_glyph(imaging::Image& page, unsigned letter, PhysicalPoint at) {
  std::minstd_rand shape(letter * 7919 + 13);
  for (int stroke = 0; stroke < 5; ++stroke) {
    const auto pick = [&](int limit) { return static_cast<int>(shape() / 16) % limit; };
    const auto grey = static_cast<std::uint8_t>(pick(90));
    const int x = pick(kGlyph.width - 2);
    const int y = pick(kGlyph.height);
    const PhysicalSize size = stroke % 2 == 0 ? PhysicalSize{1, kGlyph.height - y}
                                              : PhysicalSize{kGlyph.width - 2 - x, 1};
    imaging::paste(page, imaging::Image(size, {grey, grey, grey, 255}), {at.x + x, at.y + y});
  }
}

inline imaging::Image text_page(PhysicalSize size, unsigned seed = 1, Rgba paper = kPaper) {
  imaging::Image page(size, paper);
  std::mt19937 random(seed);
  for (int y = 4; y < size.height; y += kLineHeight) {
    const int end = size.width - 10 - static_cast<int>(random() % 100) * size.width / 300;
    for (int x = 10; x + kGlyph.width < end; x += kGlyph.width) {
      if (random() % 6 != 0) draw_glyph(page, 10 + static_cast<unsigned>(random() % 400), {x, y});
    }
  }
  return page;
}

// What a window of this height shows of the page when it is scrolled to `offset`.
inline imaging::Image view_of(const imaging::Image& page, int offset, int height) {
  return imaging::crop(page, {0, offset, page.width(), height});
}

}  // namespace korvo::synthetic
