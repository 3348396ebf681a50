#pragma once

#include <deque>

#include "imaging/rows.h"

namespace korvo::scroll {

// A tall picture that grows at either end. It is kept as strips that never change, so growing
// costs the same at any height and a copy, which shares them, is a cheap snapshot.
class LongPicture {
 public:
  explicit LongPicture(imaging::SharedImage first_frame);

  PhysicalSize size() const { return {strips_.front()->width(), bottom_ - top_}; }

  // Lays `frame` with its top at `position`, counted from the top of the first frame. If it reaches
  // beyond an end of the picture, it replaces everything from its row `seam` to that end. The seam
  // must lie inside the picture.
  void direct_shift_stitch(const imaging::Image& frame, int position, int seam);

  // Shares the strips, so that the picture is never copied whole on its way out.
  imaging::Rows rows() const;

  // In one piece. A `stride` above 1 keeps only every so many rows and columns.
  imaging::Image flatten(int stride = 1) const;

  // The whole picture shrunk to fit `box`, for a window that shows it as it grows. It costs about
  // the same at any length.
  imaging::Image overview(PhysicalSize box) const;

 private:
  void cut_below(int position);
  void cut_above(int position);

  std::deque<imaging::SharedImage> strips_;
  int top_ = 0;
  int bottom_;
};

}  // namespace korvo::scroll
