#include "features/scroll/stitcher/match_debug_image.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include <fmt/format.h>

#include "imaging/compose.h"

namespace korvo::scroll {
namespace {

using imaging::Image;

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};

constexpr int kDotRadius = 3;
constexpr int kMatchesDrawn = 50;
constexpr PhysicalSize kBand{300, 30};
constexpr Rgba kBandShade{0, 0, 0, 77};
constexpr PhysicalRect kFirstLabelBlock{10, 20, 8, 12};

void plot(Image& canvas, int x, int y, Rgba colour) {
  if (x >= 0 && x < canvas.width() && y >= 0 && y < canvas.height()) canvas.at(x, y) = colour;
}

void draw_dot(Image& canvas, int x, int y) {
  for (int dy = -kDotRadius; dy <= kDotRadius; ++dy) {
    for (int dx = -kDotRadius; dx <= kDotRadius; ++dx) {
      if (dx * dx + dy * dy <= kDotRadius * kDotRadius) plot(canvas, x + dx, y + dy, kGreen);
    }
  }
}

void draw_line(Image& canvas, PhysicalPoint from, PhysicalPoint to) {
  const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
  for (int step = 0; step <= steps; ++step) {
    const auto between = [&](int a, int b) { return a + (b - a) * step / steps; };
    plot(canvas, between(from.x, to.x), between(from.y, to.y), kRed);
  }
}

// There is no font at hand, so each character is a block.
void draw_label(Image& canvas, int characters) {
  imaging::overlay(canvas, Image(kBand, kBandShade));
  const auto [x, y, width, height] = kFirstLabelBlock;
  const int blocks = std::clamp((canvas.width() - x) / width, 0, characters);
  imaging::paste(canvas, Image({blocks * width, height}, kWhite), {x, y});
}

}  // namespace

Image draw_match_debug_image(const MatchAttempt& attempt) {
  const int width = attempt.earlier->width();
  Image canvas({2 * width, attempt.earlier->height() - attempt.header_height}, kBlack);
  imaging::overlay(canvas, *attempt.earlier, {0, -attempt.header_height});
  imaging::overlay(canvas, *attempt.later, {width, -attempt.header_height});

  for (const Feature& feature : attempt.earlier_features) draw_dot(canvas, feature.x, feature.y);
  for (const Feature& feature : attempt.later_features) {
    draw_dot(canvas, width + feature.x, feature.y);
  }
  for (const FeatureMatch& match : attempt.matches | std::views::take(kMatchesDrawn)) {
    draw_line(canvas, {match.x1, match.y1}, {width + match.x2, match.y2});
  }

  const auto label = fmt::format("Features: {} | {} | Matches: {}", attempt.earlier_features.size(),
                                 attempt.later_features.size(), attempt.matches.size());
  draw_label(canvas, static_cast<int>(label.size()));
  return canvas;
}

}  // namespace korvo::scroll
