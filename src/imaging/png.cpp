#include "imaging/png.h"

#include <csetjmp>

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

Result<std::string> encode_png(const Rows& image) {
  return encode<std::string>(image);
}

Result<QByteArray> encode_shared_png(const Rows& image) {
  return encode<QByteArray>(image);
}

}  // namespace korvo::imaging
