#pragma once

#include <array>
#include <vector>

#include "features/scroll/stitcher/grey_image.h"

namespace korvo::scroll {

// How strongly the edges around a corner point in each of eight directions. Of unit length, or all
// zero where there is no edge.
using Descriptor = std::array<float, 8>;

struct Feature {
  Descriptor descriptor{};
  int x = 0;
  int y = 0;
  int score = 0;
};

// The strongest FAST-9 corner of every 16 x 16 cell that has one, cell row by cell row.
std::vector<Feature> detect_fast_features(const GreyImage& image);

}  // namespace korvo::scroll
