#include "features/scroll/stitcher/frame_comparison.h"

#include <cstdlib>
#include <functional>
#include <numeric>
#include <utility>

#include "base/log.h"

namespace korvo::scroll {
namespace {

constexpr int kPixelNoise = 40;
constexpr int kChangedRowDivisor = 20;
constexpr int kTolerancePerScale = 15;
constexpr int kMaxAttempts = 2;

bool differ(Rgba p, Rgba q) {
  return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a) >
         kPixelNoise;
}

}  // namespace

int count_differing_pixels(std::span<const Rgba> a, std::span<const Rgba> b) {
  return std::inner_product(a.begin(), a.end(), b.begin(), 0, std::plus{}, differ);
}

int first_changed_row(const imaging::Image& a, const imaging::Image& b) {
  const int limit = a.width() / kChangedRowDivisor;
  int y = 0;
  while (y < a.height() && count_differing_pixels(a.row(y), b.row(y)) <= limit) ++y;
  return y;
}

HeaderFinder::HeaderFinder(double scale_factor)
    : tolerance_(kTolerancePerScale * static_cast<int>(scale_factor)) {}

std::optional<int> HeaderFinder::compute_top(int changed_row) {
  const std::optional<int> previous = std::exchange(previous_, changed_row);
  if (!previous) return std::nullopt;

  log::console("[computeTop] 计算出的高度 - 12: {}, 23: {}", *previous, changed_row);
  const int difference = std::abs(*previous - changed_row);
  if (difference <= tolerance_) {
    log::console("[computeTop] 高度相同，计算成功，使用高度: {}", *previous);
    failed_attempts_ = 0;
    return previous;
  }
  if (++failed_attempts_ < kMaxAttempts) return std::nullopt;

  log::console("[computeTop] 达到最大尝试次数 {}，返回23的相同高度: {}", kMaxAttempts, changed_row);
  return changed_row;
}

}  // namespace korvo::scroll
