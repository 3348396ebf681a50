#include "imaging/scaled_decode.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "imaging/codec.h"
#include "imaging/png.h"
#include "imaging/resize.h"

namespace korvo::imaging {
namespace {

// Averages the source pixels that fall on each pixel of a smaller picture, their colours weighed
// by their alpha, as `resize` does by area, but one source row at a time as they are decoded.
class Shrinker {
 public:
  Shrinker(PhysicalSize from, PhysicalSize to)
      : from_(from),
        image_(to),
        columns_(static_cast<std::size_t>(from.width)),
        column_counts_(static_cast<std::size_t>(to.width)),
        sums_(static_cast<std::size_t>(to.width) * 4) {
    for (int x = 0; x < from.width; ++x) {
      const int column = static_cast<int>(std::int64_t{x} * to.width / from.width);
      columns_[static_cast<std::size_t>(x)] = column;
      ++column_counts_[static_cast<std::size_t>(column)];
    }
  }

  void add_row(int y, const Rgba* row) {
    for (int x = 0; x < from_.width; ++x) {
      const Rgba pixel = row[x];
      std::uint64_t* sum =
          &sums_[static_cast<std::size_t>(columns_[static_cast<std::size_t>(x)]) * 4];
      sum[0] += std::uint64_t{pixel.r} * pixel.a;
      sum[1] += std::uint64_t{pixel.g} * pixel.a;
      sum[2] += std::uint64_t{pixel.b} * pixel.a;
      sum[3] += pixel.a;
    }
    ++rows_;
    const int target = output_row(y);
    if (y + 1 == from_.height || output_row(y + 1) != target) flush(target);
  }

  Image take() { return std::move(image_); }

 private:
  int output_row(int y) const {
    return static_cast<int>(std::int64_t{y} * image_.height() / from_.height);
  }

  void flush(int target) {
    std::span<Rgba> out = image_.row(target);
    for (std::size_t column = 0; column < out.size(); ++column) {
      std::uint64_t* sum = &sums_[column * 4];
      const std::uint64_t count =
          static_cast<std::uint64_t>(column_counts_[column]) * static_cast<std::uint64_t>(rows_);
      if (sum[3] > 0) {
        const auto channel = [&](int at) {
          return static_cast<std::uint8_t>((sum[at] + sum[3] / 2) / sum[3]);
        };
        out[column] = {channel(0), channel(1), channel(2),
                       static_cast<std::uint8_t>((sum[3] + count / 2) / count)};
      }
      std::fill_n(sum, 4, 0);
    }
    rows_ = 0;
  }

  PhysicalSize from_;
  Image image_;
  std::vector<int> columns_;
  std::vector<int> column_counts_;
  std::vector<std::uint64_t> sums_;
  int rows_ = 0;
};

// Empty for an interlaced file, which must be read another way.
std::optional<Result<Image>> shrink_png(std::string_view bytes, PhysicalSize full,
                                        PhysicalSize to) {
  Shrinker shrinker(full, to);
  int y = 0;
  const auto read = read_png_rows(
      bytes, full, [&](std::span<const Rgba> row) { shrinker.add_row(y++, row.data()); });
  if (!read) return fail(read.error());
  if (!*read) return std::nullopt;
  return shrinker.take();
}

}  // namespace

Result<Scaled> decode_within(std::string_view bytes, PhysicalSize bound) {
  const auto full = decode_size(bytes);
  if (!full) return fail(full.error());
  const bool larger = full->width > bound.width || full->height > bound.height;
  const PhysicalSize shown = larger ? fit_inside(*full, bound) : *full;
  if (is_png(bytes) && shown != *full) {
    if (auto shrunk = shrink_png(bytes, *full, shown)) {
      return std::move(*shrunk).map([&](Image image) { return Scaled{std::move(image), *full}; });
    }
  }
  return decode(bytes).map([&](Image image) {
    return Scaled{resize(image, shown, Filter::kArea), *full};
  });
}

}  // namespace korvo::imaging
