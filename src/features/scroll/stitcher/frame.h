#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "imaging/image.h"

namespace korvo::scroll {

// A captured picture of the area, indexed so that two of them compare quickly at any shift.
//
// It is cut into narrow columns, because a side bar or a scroll bar changes every full row while
// the content next to it merely moves. One row of one column is a cell.
class Frame {
 public:
  // A cell that differs from the one above it: anything but background and vertical lines.
  struct Detail {
    std::uint64_t hash;
    int row;
  };

  explicit Frame(imaging::Image image);

  const imaging::SharedImage& image() const { return image_; }
  int height() const { return image_->height(); }
  int columns() const { return static_cast<int>(columns_.size()); }

  std::span<const Rgba> cell(int column, int row) const;
  std::uint64_t hash(int column, int row) const {
    return columns_[static_cast<std::size_t>(column)].hashes[static_cast<std::size_t>(row)];
  }
  bool has_detail(int column, int row) const {
    return row > 0 && hash(column, row) != hash(column, row - 1);
  }
  // Sorted by hash.
  std::span<const Detail> details(int column) const {
    return columns_[static_cast<std::size_t>(column)].details;
  }

 private:
  struct Column {
    std::vector<std::uint64_t> hashes;
    std::vector<Detail> details;
  };

  imaging::SharedImage image_;
  std::vector<Column> columns_;
};

}  // namespace korvo::scroll
