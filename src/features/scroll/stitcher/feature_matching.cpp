#include "features/scroll/stitcher/feature_matching.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "base/log.h"

namespace korvo::scroll {
namespace {

struct Limits {
  float distance;
  float ratio_to_second;
  int columns;
  int rows;
};

constexpr Limits kStrict{.distance = 0.7F, .ratio_to_second = 0.6F, .columns = 49, .rows = 499};
constexpr Limits kRelaxed{.distance = 0.8F, .ratio_to_second = 0.75F, .columns = 99, .rows = 799};

// Rounding leaves equal descriptors this far apart, which must not pass for a difference.
constexpr float kSameDescriptor = 1e-6F;

// The cosine distance: descriptors are of unit length.
float distance(const Descriptor& a, const Descriptor& b) {
  return 1 - std::inner_product(a.begin(), a.end(), b.begin(), 0.0F);
}

const Feature* find_partner(const Feature& feature, std::span<const Feature> candidates,
                            const Limits& limits) {
  const Feature* partner = nullptr;
  float best = std::numeric_limits<float>::max();
  float second = best;
  for (const Feature& candidate : candidates) {
    const float d = distance(feature.descriptor, candidate.descriptor);
    second = std::min(second, std::max(best, d));
    if (d < best) {
      best = d;
      partner = &candidate;
    }
  }
  const bool clear =
      best < limits.distance && second > kSameDescriptor && best / second < limits.ratio_to_second;
  return clear ? partner : nullptr;
}

std::vector<FeatureMatch> match_within(std::span<const Feature> earlier,
                                       std::span<const Feature> later_by_x, const Limits& limits) {
  std::vector<FeatureMatch> matches;
  for (const Feature& a : earlier) {
    // Content moves vertically, so only a band of columns can hold the partner.
    const auto first = std::ranges::lower_bound(later_by_x, a.x - limits.columns, {}, &Feature::x);
    const auto last = std::ranges::upper_bound(later_by_x, a.x + limits.columns, {}, &Feature::x);
    const Feature* b = find_partner(a, {first, last}, limits);
    if (b != nullptr && b->y != a.y && std::abs(b->y - a.y) <= limits.rows) {
      matches.push_back({a.x, a.y, b->x, b->y});
    }
  }
  return matches;
}

}  // namespace

std::vector<FeatureMatch> match_features(std::span<const Feature> earlier,
                                         std::span<const Feature> later) {
  std::vector<Feature> later_by_x(later.begin(), later.end());
  std::ranges::stable_sort(later_by_x, {}, &Feature::x);

  auto matches = match_within(earlier, later_by_x, kStrict);
  if (matches.size() >= kEnoughMatches) return matches;

  log::console("匹配数量太少，尝试放宽匹配条件");
  matches = match_within(earlier, later_by_x, kRelaxed);
  log::console("放宽匹配条件后找到 {} 个匹配", matches.size());
  return matches;
}

}  // namespace korvo::scroll
