#include "imaging/png.h"

#include <csetjmp>
#include <cstring>
#include <vector>

#include <png.h>

namespace korvo::imaging {
namespace {

// On screen content this takes under a third of the default's time, for about 7% more bytes.
constexpr int kCompressionLevel = 1;
constexpr int kRowFilter = PNG_FILTER_UP;

template <class Bytes>
void append_bytes(png_structp png, png_bytep data, std::size_t length) {
  static_cast<Bytes*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), static_cast<typename Bytes::size_type>(length));
}

[[noreturn]] void keep_error(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

// libpng reports errors by jumping back here, so nothing in this function may need a destructor.
bool write_image(png_structp png, png_infop info, const Rows& image) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_compression_level(png, kCompressionLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, kRowFilter);
  const auto [width, height] = image.size();
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    png_write_row(png, reinterpret_cast<png_const_bytep>(image.row(y).data()));
  }
  png_write_end(png, nullptr);
  return true;
}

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

// As `write_image`. Asks for 8-bit RGBA rows, and says whether the file is interlaced.
bool read_header(png_structp png, png_infop info, bool& interlaced) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  interlaced = png_set_interlace_handling(png) > 1;
  png_read_update_info(png, info);
  return true;
}

bool read_rows(png_structp png, std::vector<Rgba>& row, int height, const RowReader& take) {
  if (setjmp(png_jmpbuf(png))) return false;
  for (int y = 0; y < height; ++y) {
    png_read_row(png, reinterpret_cast<png_bytep>(row.data()), nullptr);
    take(row);
  }
  png_read_end(png, nullptr);
  return true;
}

template <class Bytes>
Result<Bytes> encode(const Rows& image) {
  if (image.size().empty()) return fail("the image has no pixels");

  Bytes bytes;
  std::string error = "out of memory";
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, keep_error, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &bytes, append_bytes<Bytes>, [](png_structp) {});
  const bool written = info != nullptr && write_image(png, info, image);
  png_destroy_write_struct(&png, &info);
  if (!written) return fail("cannot encode PNG: {}", error);
  return bytes;
}

}  // namespace

bool is_png(std::string_view bytes) {
  return bytes.starts_with("\x89PNG\r\n\x1a\n");
}

Result<bool> read_png_rows(std::string_view bytes, PhysicalSize size, const RowReader& take) {
  Input input{bytes};
  std::string error = "out of memory";
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, keep_error,
                                           [](png_structp, png_const_charp) {});
  png_infop info = png_create_info_struct(png);
  bool interlaced = false;
  bool read = false;
  if (info) {
    png_set_read_fn(png, &input, read_input);
    read = read_header(png, info, interlaced);
    if (read && (png_get_image_width(png, info) != static_cast<png_uint_32>(size.width) ||
                 png_get_image_height(png, info) != static_cast<png_uint_32>(size.height) ||
                 png_get_rowbytes(png, info) != static_cast<std::size_t>(size.width) * 4)) {
      read = false;
      error = "its rows are not of the size asked for";
    }
  }
  if (read && !interlaced) {
    std::vector<Rgba> row(static_cast<std::size_t>(size.width));
    read = read_rows(png, row, size.height, take);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  if (interlaced) return false;
  if (!read) return fail("cannot read PNG: {}", error);
  return true;
}

Result<std::string> encode_png(const Rows& image) {
  return encode<std::string>(image);
}

Result<QByteArray> encode_shared_png(const Rows& image) {
  return encode<QByteArray>(image);
}

}  // namespace korvo::imaging
