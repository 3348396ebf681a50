#pragma once

#include <optional>
#include <span>

#include "features/scroll/stitcher/frame.h"

namespace korvo::scroll {

struct Movement {
  // Row y of the later frame shows what row y + shift of the earlier one did, so scrolling down
  // is positive.
  int shift = 0;
  // A row of the later frame where both show the same moving content. Frames joined there repeat
  // neither a header nor a footer, whatever their height.
  int seam = 0;
};

// Settles on the pixels how far the content moved between two frames of one size. The displacements
// that the features voted for are trusted only as far as the pixels bear them out. Answers nothing
// when no shift fits or when several do: a guess would give a wrong picture that looks right.
std::optional<Movement> confirm_movement(const Frame& earlier, const Frame& later,
                                         std::span<const int> voted_displacements);

// True when the frames differ at most in a detail, such as a caret, a spinner or a hovered link.
bool stands_still(const Frame& earlier, const Frame& later);

}  // namespace korvo::scroll
