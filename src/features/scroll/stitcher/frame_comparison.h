#pragma once

#include <optional>
#include <span>

#include "imaging/image.h"

namespace korvo::scroll {

// How many of the pixels differ by more than rendering noise.
int count_differing_pixels(std::span<const Rgba> a, std::span<const Rgba> b);

// The first row in which more than a twentieth of the pixels differ, or the height when there is
// none. The frames are of one size.
int first_changed_row(const imaging::Image& a, const imaging::Image& b);

// Finds the height of a header that stays in place while the content below it scrolls.
class HeaderFinder {
 public:
  explicit HeaderFinder(double scale_factor);

  // Takes each step's `first_changed_row`. A height is trusted once two steps in a row agree on it;
  // when they keep disagreeing, the latest is the best there is.
  std::optional<int> compute_top(int changed_row);

 private:
  int tolerance_;
  std::optional<int> previous_;
  int failed_attempts_ = 0;
};

}  // namespace korvo::scroll
