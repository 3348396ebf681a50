#include "imaging/qr.h"

#define ZX_USE_UTF8
#include <QString>
#include <algorithm>

#include <ZXing/ReadBarcode.h>

namespace korvo::imaging {
namespace {

// A selection drawn tightly around a code lacks the quiet zone that the detector looks for.
constexpr int kMargin = 16;
constexpr std::uint8_t kWhite = 255;

std::uint8_t luma(Rgba pixel) {
  return static_cast<std::uint8_t>((2126 * pixel.r + 7152 * pixel.g + 722 * pixel.b) / 10000);
}

bool is_utf8(const std::string& bytes) {
  return QString::fromStdString("." + bytes).toStdString() == "." + bytes;
}

PhysicalRect bounds_of(const ZXing::Position& corners) {
  const auto [left, right] = std::ranges::minmax(corners, {}, &ZXing::PointI::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &ZXing::PointI::y);
  return {left.x - kMargin, top.y - kMargin, right.x - left.x, bottom.y - top.y};
}

ZXing::Results scan(const Image& image, bool negative) {
  const int width = image.width() + 2 * kMargin;
  const int height = image.height() + 2 * kMargin;
  std::vector<std::uint8_t> grey(static_cast<std::size_t>(width) * height, kWhite);
  for (int y = 0; y < image.height(); ++y) {
    std::ranges::transform(
        image.row(y), &grey[static_cast<std::size_t>(y + kMargin) * width + kMargin],
        [&](Rgba pixel) { return negative ? kWhite - luma(pixel) : luma(pixel); });
  }
  const auto hints =
      ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode).setTryRotate(false);
  try {
    return ZXing::ReadBarcodes({grey.data(), width, height, ZXing::ImageFormat::Lum}, hints);
  } catch (const std::exception&) {
    return {};  // the library throws when a damaged grid leads it outside the picture
  }
}

}  // namespace

std::vector<QrCode> find_qr_codes(const Image& image) {
  std::vector<QrCode> codes;
  if (image.empty()) return codes;
  for (const bool negative : {false, true}) {
    for (const ZXing::Result& found : scan(image, negative)) {
      std::string content(found.bytes().begin(), found.bytes().end());
      if (found.isValid() && is_utf8(content)) {
        codes.push_back({bounds_of(found.position()), std::move(content)});
      }
    }
  }
  return codes;
}

}  // namespace korvo::imaging
