#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "features/scroll/stitcher/fast_features.h"

namespace korvo::scroll {

// One corner as it was seen in the earlier (1) and in the later frame (2).
struct FeatureMatch {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;

  int dy() const { return y2 - y1; }
  bool operator==(const FeatureMatch&) const = default;
};

inline constexpr std::size_t kEnoughMatches = 5;

// Pairs each earlier feature with the later one that clearly resembles it most, unless that one
// lies on the same row. With too few pairs it starts over with looser limits.
std::vector<FeatureMatch> match_features(std::span<const Feature> earlier,
                                         std::span<const Feature> later);

}  // namespace korvo::scroll
