#pragma once

#include <map>
#include <vector>

#include "features/scroll/stitcher/frame.h"

// What the cells of two frames of one size say for and against a shift. Under a shift, row y of the
// later frame shows what row y + shift of the earlier one did.
//
// A cell that is the same in both frames may belong to something fixed, such as a header, a side
// bar or a floating button. It counts neither for nor against any shift but 0.
namespace korvo::scroll {

// The details that come back exactly under one shift, as their rows in the later frame.
struct Agreement {
  std::vector<int> details;
  // Those of them that occur only once in their column. Repeating content has none.
  std::vector<int> landmarks;
};

std::map<int, Agreement> agreements_by_shift(const Frame& earlier, const Frame& later);

struct Cell {
  int column;
  int row;
};

// A page that is laid out anew while it scrolls, as under a header that shrinks, moves by a
// fraction of a row. Each of its lines is then rounded to one shift or the next.
inline constexpr int kRoundingRows = 1;

// Which cells may contradict a shift. A plain one, as inside a band of colour, tells nothing of the
// movement, but it does show what has changed meanwhile.
enum class Cells { kDetails, kAll };

// The cells of the later frame that contradict the shift by more than such rounding.
std::vector<Cell> find_conflicts(const Frame& earlier, const Frame& later, int shift,
                                 Cells cells = Cells::kDetails);

}  // namespace korvo::scroll
