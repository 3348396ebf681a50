#include "imaging/scaled_decode.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include <png.h>

#include "imaging/codec.h"
#include "imaging/resize.h"

namespace korvo::imaging {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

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

struct Input {
  std::string_view bytes;
  std::size_t at = 0;
};

void read_input(png_structp png, png_bytep out, std::size_t length) {
  auto& input = *static_cast<Input*>(png_get_io_ptr(png));
  if (input.bytes.size() - input.at < length) png_error(png, "the file ends early");
  std::memcpy(out, input.bytes.data() + input.at, length);
  input.at += length;
}

[[noreturn]] void keep_error(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

// libpng reports errors by jumping back into these two, so nothing in them may need a destructor.
// Asks for 8-bit RGBA rows; false for an interlaced file, whose rows come in several passes.
bool read_header(png_structp png, png_infop info, bool& progressive) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  progressive = png_set_interlace_handling(png) > 1;
  png_read_update_info(png, info);
  return true;
}

bool read_rows(png_structp png, png_infop info, std::vector<Rgba>& row, Shrinker& shrinker) {
  if (setjmp(png_jmpbuf(png))) return false;
  const auto height = static_cast<int>(png_get_image_height(png, info));
  for (int y = 0; y < height; ++y) {
    png_read_row(png, reinterpret_cast<png_bytep>(row.data()), nullptr);
    shrinker.add_row(y, row.data());
  }
  png_read_end(png, nullptr);
  return true;
}

// Empty where this file must be read another way.
std::optional<Result<Image>> shrink_png(std::string_view bytes, PhysicalSize full,
                                        PhysicalSize to) {
  Input input{bytes};
  std::string error = "out of memory";
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, keep_error,
                                           [](png_structp, png_const_charp) {});
  png_infop info = png_create_info_struct(png);
  const auto destroy = [&] { png_destroy_read_struct(&png, &info, nullptr); };
  if (!info) {
    destroy();
    return fail("cannot read PNG: {}", error);
  }
  png_set_read_fn(png, &input, read_input);
  bool progressive = false;
  if (!read_header(png, info, progressive) || progressive ||
      png_get_rowbytes(png, info) != static_cast<std::size_t>(full.width) * sizeof(Rgba)) {
    destroy();
    if (progressive) return std::nullopt;
    return fail("cannot read PNG: {}", error);
  }
  std::vector<Rgba> row(static_cast<std::size_t>(full.width));
  Shrinker shrinker(full, to);
  const bool read = read_rows(png, info, row, shrinker);
  destroy();
  if (!read) return fail("cannot read PNG: {}", error);
  return shrinker.take();
}

}  // namespace

Result<Scaled> decode_within(std::string_view bytes, PhysicalSize bound) {
  const auto full = decode_size(bytes);
  if (!full) return fail(full.error());
  const bool larger = full->width > bound.width || full->height > bound.height;
  const PhysicalSize shown = larger ? fit_inside(*full, bound) : *full;
  if (bytes.starts_with(kPngSignature) && shown != *full) {
    if (auto shrunk = shrink_png(bytes, *full, shown)) {
      return std::move(*shrunk).map([&](Image image) { return Scaled{std::move(image), *full}; });
    }
  }
  return decode(bytes).map([&](Image image) {
    return Scaled{resize(image, shown, Filter::kArea), *full};
  });
}

}  // namespace korvo::imaging
