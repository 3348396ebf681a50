#pragma once

#include <span>
#include <vector>

#include "features/scroll/stitcher/feature_matching.h"
#include "imaging/image.h"

namespace korvo::scroll {

// Lets every match vote for its vertical displacement. Answers the winner, followed by any that
// came close to it; nothing when the winner is not convincing. A tie goes to the smaller movement.
std::vector<int> vote_on_displacement(std::span<const FeatureMatch> matches);

// What the corner features say about two frames. Rows count from the end of the header.
struct MatchAttempt {
  imaging::SharedImage earlier;
  imaging::SharedImage later;
  int header_height = 0;
  std::vector<Feature> earlier_features{};
  std::vector<Feature> later_features{};
  std::vector<FeatureMatch> matches{};
  std::vector<int> displacements{};  // as voted; negative when the content moved up
};

// The frames are of one size. A header as tall as they are is ignored.
MatchAttempt light_hybrid_match(imaging::SharedImage earlier, imaging::SharedImage later,
                                int fixed_header_height);

}  // namespace korvo::scroll
