#include "imaging/bmp.h"

namespace korvo::imaging {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;

void append_little_endian(std::string& bytes, std::size_t value, int length) {
  for (int index = 0; index < length; ++index) bytes += static_cast<char>(value >> (8 * index));
}

}  // namespace

std::string encode_bmp(const Image& image) {
  const std::size_t stride = (static_cast<std::size_t>(image.width()) * 3 + 3) / 4 * 4;
  const std::size_t file_size = kPixelOffset + stride * image.height();

  std::string bytes = "BM";
  append_little_endian(bytes, file_size, 4);
  append_little_endian(bytes, 0, 4);  // reserved
  append_little_endian(bytes, kPixelOffset, 4);
  append_little_endian(bytes, kInfoHeaderSize, 4);
  append_little_endian(bytes, image.width(), 4);
  append_little_endian(bytes, image.height(), 4);
  append_little_endian(bytes, 1, 2);   // planes
  append_little_endian(bytes, 24, 2);  // bits per pixel
  bytes.resize(file_size);             // zeros: no compression, no resolution, no palette

  for (int y = 0; y < image.height(); ++y) {
    char* out = bytes.data() + kPixelOffset + stride * (image.height() - 1 - y);
    for (const Rgba pixel : image.row(y)) {
      *out++ = static_cast<char>(pixel.b);
      *out++ = static_cast<char>(pixel.g);
      *out++ = static_cast<char>(pixel.r);
    }
  }
  return bytes;
}

}  // namespace korvo::imaging
