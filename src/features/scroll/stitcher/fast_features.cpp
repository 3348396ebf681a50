#include "features/scroll/stitcher/fast_features.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "base/log.h"

namespace korvo::scroll {
namespace {

constexpr int kCellSide = 16;
constexpr int kWeakScore = 60;  // a corner must score above this
constexpr std::size_t kFewFeatures = 20;

constexpr int kRadius = 3;
constexpr std::size_t kArc = 9;
constexpr std::array<PhysicalPoint, 16> kCircle{{
    {0, -3},
    {1, -3},
    {2, -2},
    {3, -1},
    {3, 0},
    {3, 1},
    {2, 2},
    {1, 3},  //
    {0, 3},
    {-1, 3},
    {-2, 2},
    {-3, 1},
    {-3, 0},
    {-3, -1},
    {-2, -2},
    {-1, -3},
}};

constexpr int kWindowReach = 6;
constexpr int kWindowSide = 2 * kWindowReach;
constexpr float kWeakGradient = 3;

// An arc of nine covers one end of each axis of the circle. Most pixels fail this cheap test.
bool may_score_above(const GreyImage& image, int x, int y, int score) {
  const auto stands_out = [&](int dx, int dy) {
    return std::abs(image.at(x + dx, y + dy) - image.at(x, y)) > score + 1;
  };
  return (stands_out(0, -kRadius) || stands_out(0, kRadius)) &&
         (stands_out(-kRadius, 0) || stands_out(kRadius, 0));
}

// The largest threshold by which nine neighbouring circle pixels are all brighter, or all darker.
int corner_score(const GreyImage& image, int x, int y) {
  std::array<std::int16_t, kCircle.size() + kArc - 1> contrast{};
  for (std::size_t i = 0; i < contrast.size(); ++i) {
    const PhysicalPoint offset = kCircle[i % kCircle.size()];
    contrast[i] = static_cast<std::int16_t>(image.at(x + offset.x, y + offset.y) - image.at(x, y));
  }
  int best = 0;
  for (std::size_t start = 0; start < kCircle.size(); ++start) {
    std::int16_t least = contrast[start];
    std::int16_t most = contrast[start];
    for (std::size_t i = 1; i < kArc; ++i) {
      least = std::min(least, contrast[start + i]);
      most = std::max(most, contrast[start + i]);
    }
    best = std::max(best, std::max<int>(least, -most));
  }
  return best - 1;
}

// The eighth of the circle, counted from -pi, that holds atan2(gy, gx).
std::size_t direction_bin(int gx, int gy) {
  if (gy < 0) return gx < 0 ? (gx < gy ? 0 : 1) : (gx < -gy ? 2 : 3);
  return gx > 0 ? (gx > gy ? 4 : 5) : (-gx < gy ? 6 : 7);
}

float window_weight(int dx, int dy) {
  static const auto weights = [] {
    std::array<float, kWindowSide * kWindowSide / 2 + 1> by_squared_distance{};
    for (std::size_t i = 0; i < by_squared_distance.size(); ++i) {
      by_squared_distance[i] = std::exp(-static_cast<float>(i) / 32);
    }
    return by_squared_distance;
  }();
  return weights[static_cast<std::size_t>(dx * dx + dy * dy)];
}

Descriptor describe(const GreyImage& image, int corner_x, int corner_y) {
  Descriptor bins{};
  for (int dy = -kWindowReach; dy < kWindowReach; ++dy) {
    const int y = std::clamp(corner_y + dy, 1, image.height() - 2);
    for (int dx = -kWindowReach; dx < kWindowReach; ++dx) {
      const int x = std::clamp(corner_x + dx, 1, image.width() - 2);
      const int gx = image.at(x + 1, y) - image.at(x - 1, y);
      const int gy = image.at(x, y + 1) - image.at(x, y - 1);
      const float magnitude = std::sqrt(static_cast<float>(gx * gx + gy * gy));
      if (magnitude <= kWeakGradient) continue;
      bins[direction_bin(gx, gy)] += window_weight(dx, dy) * magnitude;
    }
  }
  const float length = std::sqrt(std::inner_product(bins.begin(), bins.end(), bins.begin(), 0.0F));
  if (length > 0) {
    for (float& bin : bins) bin /= length;
  }
  return bins;
}

}  // namespace

std::vector<Feature> detect_fast_features(const GreyImage& image) {
  const int columns = image.width() / kCellSide + 1;
  const int rows = image.height() / kCellSide + 1;
  std::vector<Feature> cells(static_cast<std::size_t>(columns * rows), {.score = kWeakScore});

  for (int y = kRadius; y + kRadius < image.height(); ++y) {
    for (int x = kRadius; x + kRadius < image.width(); ++x) {
      Feature& best = cells[static_cast<std::size_t>(y / kCellSide * columns + x / kCellSide)];
      if (!may_score_above(image, x, y, best.score)) continue;
      const int score = corner_score(image, x, y);
      if (score > best.score) best = {.x = x, .y = y, .score = score};
    }
  }

  std::erase_if(cells, [](const Feature& cell) { return cell.score == kWeakScore; });
  for (Feature& feature : cells) feature.descriptor = describe(image, feature.x, feature.y);

  if (cells.size() < kFewFeatures) log::info("[长截图]特征点不足,{}", cells.size());
  log::info("[长截图]快速特征检测提取了 {} 个特征", cells.size());
  return cells;
}

}  // namespace korvo::scroll
