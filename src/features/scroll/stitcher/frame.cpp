#include "features/scroll/stitcher/frame.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace korvo::scroll {
namespace {

constexpr int kColumnWidth = 32;

std::uint64_t hash_of(std::span<const Rgba> pixels) {
  return std::hash<std::string_view>{}(
      {reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()});
}

}  // namespace

Frame::Frame(imaging::Image image)
    : image_(imaging::share(std::move(image))),
      columns_(static_cast<std::size_t>((image_->width() + kColumnWidth - 1) / kColumnWidth)) {
  for (int row = 0; row < height(); ++row) {
    for (int index = 0; Column & column : columns_) {
      column.hashes.push_back(hash_of(cell(index, row)));
      if (has_detail(index++, row)) column.details.push_back({column.hashes.back(), row});
    }
  }
  for (Column& column : columns_) std::ranges::sort(column.details, {}, &Detail::hash);
}

std::span<const Rgba> Frame::cell(int column, int row) const {
  const auto rest = image_->row(row).subspan(static_cast<std::size_t>(column * kColumnWidth));
  return rest.first(std::min<std::size_t>(rest.size(), kColumnWidth));
}

}  // namespace korvo::scroll
