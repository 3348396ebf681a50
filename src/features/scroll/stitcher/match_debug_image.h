#pragma once

#include "features/scroll/stitcher/displacement.h"
#include "imaging/image.h"

namespace korvo::scroll {

// The two compared bands side by side, their features in green and the first matches in red.
imaging::Image draw_match_debug_image(const MatchAttempt& attempt);

}  // namespace korvo::scroll
