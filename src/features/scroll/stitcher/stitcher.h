#pragma once

#include <optional>

#include "base/result.h"
#include "features/scroll/stitcher/displacement.h"
#include "features/scroll/stitcher/frame.h"
#include "features/scroll/stitcher/frame_comparison.h"
#include "features/scroll/stitcher/long_picture.h"

namespace korvo::scroll {

// Builds the long picture from frames of one area, taken while its content scrolls either way.
class Stitcher {
 public:
  Stitcher(imaging::Image first_frame, double scale_factor);

  // Places the frame relative to the one placed last. A frame that cannot be placed changes
  // nothing, so scrolling back to where the picture ends lets it go on.
  Result<> stitch(imaging::Image image);

  const LongPicture& picture() const { return picture_; }

  // The latest attempt that paired any features, handed out once.
  std::optional<MatchAttempt> take_attempt();

 private:
  MatchAttempt match_below_header(const Frame& frame);

  Frame placed_;
  int position_ = 0;  // of `placed_`
  LongPicture picture_;
  HeaderFinder header_;
  std::optional<MatchAttempt> attempt_;
};

}  // namespace korvo::scroll
