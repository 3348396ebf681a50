#include "features/scroll/stitcher/shift_evidence.h"

#include <algorithm>

namespace korvo::scroll {
namespace {

// A texture that repeats more often than this in a column says nothing, at a quadratic price.
constexpr std::size_t kMostRepeats = 64;

auto details_like(const Frame& frame, int column, std::uint64_t hash) {
  return std::ranges::equal_range(frame.details(column), hash, {}, &Frame::Detail::hash);
}

bool changed(const Frame& earlier, const Frame& later, Cell cell) {
  return earlier.hash(cell.column, cell.row) != later.hash(cell.column, cell.row);
}

bool shows_near(const Frame& frame, Cell cell, std::uint64_t hash) {
  const int last = std::min(cell.row + kRoundingRows, frame.height() - 1);
  for (int row = std::max(cell.row - kRoundingRows, 0); row <= last; ++row) {
    if (frame.hash(cell.column, row) == hash) return true;
  }
  return false;
}

}  // namespace

std::map<int, Agreement> agreements_by_shift(const Frame& earlier, const Frame& later) {
  std::map<int, Agreement> agreements;
  for (int column = 0; column < later.columns(); ++column) {
    for (const auto [hash, row] : later.details(column)) {
      const auto twins = details_like(earlier, column, hash);
      if (twins.empty() || twins.size() > kMostRepeats) continue;
      const bool landmark = twins.size() == 1 && details_like(later, column, hash).size() == 1;
      const bool moved = changed(earlier, later, {column, row});

      for (const Frame::Detail& twin : twins) {
        if (!moved && twin.row != row) continue;
        Agreement& agreement = agreements[twin.row - row];
        agreement.details.push_back(row);
        if (landmark) agreement.landmarks.push_back(row);
      }
    }
  }
  return agreements;
}

std::vector<Cell> find_conflicts(const Frame& earlier, const Frame& later, int shift, Cells cells) {
  std::vector<Cell> conflicts;
  const int end = later.height() - std::max(shift, 0);
  for (int column = 0; column < later.columns(); ++column) {
    for (int row = std::max(-shift, 0); row < end; ++row) {
      const int source = row + shift;
      if (later.hash(column, row) != earlier.hash(column, source) &&
          (cells == Cells::kAll || later.has_detail(column, row) ||
           earlier.has_detail(column, source)) &&
          changed(earlier, later, {column, row}) && changed(earlier, later, {column, source}) &&
          !shows_near(earlier, {column, source}, later.hash(column, row))) {
        conflicts.push_back({column, row});
      }
    }
  }
  return conflicts;
}

}  // namespace korvo::scroll
