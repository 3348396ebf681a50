#include "imaging/codec.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <array>

#include <unistd.h>

#include "base/files.h"
#include "imaging/compose.h"
#include "imaging/png.h"
#include "imaging/qt_image.h"

namespace korvo::imaging {
namespace {

// Room for a long scroll screenshot of a 4K monitor.
constexpr int kMaxMebibytes = 1024;
constexpr qint64 kMaxPixels = qint64{kMaxMebibytes} * 1024 * 1024 / sizeof(Rgba);
constexpr int kLossyQuality = 92;

// Qt would try every plug-in that happens to be installed, PDF and SVG among them.
constexpr std::array<std::string_view, 6> kReadFormats{"png", "jpeg", "bmp", "gif", "webp", "tiff"};

struct QtFormat {
  std::string_view extension;
  const char* name;
  bool has_alpha;
};

constexpr std::array<QtFormat, 6> kQtFormats{{
    {".jpg", "jpeg", false},
    {".jpeg", "jpeg", false},
    {".bmp", "bmp", false},
    {".webp", "webp", true},
    {".tif", "tiff", true},
    {".tiff", "tiff", true},
}};

// The size of the picture once it is turned upright, as a page would show it.
Result<PhysicalSize> check_header(QImageReader& reader) {
  reader.setAutoTransform(true);
  const std::string format = reader.format().toStdString();
  if (std::ranges::find(kReadFormats, format) == kReadFormats.end()) {
    return fail("not a supported image format");
  }
  QSize size = reader.size();
  if (size.isEmpty()) return fail("the image is damaged");
  if (qint64{size.width()} * size.height() > kMaxPixels) {
    return fail("the image is too large: {}x{}", size.width(), size.height());
  }
  if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)) size.transpose();
  return PhysicalSize{size.width(), size.height()};
}

Result<Image> read_pixels(QImageReader& reader) {
  [[maybe_unused]] static const bool limit_raised =
      (QImageReader::setAllocationLimit(kMaxMebibytes), true);
  if (const auto size = check_header(reader); !size) return fail(size.error());
  QImage image = reader.read();
  if (image.isNull()) return fail(reader.errorString().toStdString());
  return from_qt(std::move(image));
}

template <typename T>
Result<T> with_reader(const Path& path, Links links, Result<T> (*read)(QImageReader&)) {
  // A look at the path and then an open would block for ever on a pipe put there meanwhile.
  const auto opened = open_regular_file(path, links);
  if (!opened) return fail("cannot open {}: {}", path, opened.error());
  QFile file;
  if (!file.open(*opened, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
    ::close(*opened);
    return fail("cannot open {}: {}", path, file.errorString().toStdString());
  }
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  return read(reader);
}

template <typename T>
Result<T> with_reader(std::string_view bytes, Result<T> (*read)(QImageReader&)) {
  QByteArray data = QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
  QBuffer buffer(&data);
  QImageReader reader(&buffer);
  return read(reader);
}

Result<std::string> encode_with_qt(const Image& image, const char* format) {
  QBuffer buffer;
  QImageWriter writer(&buffer, format);
  writer.setQuality(kLossyQuality);
  if (!writer.write(view_as_qt(image))) return fail(writer.errorString().toStdString());
  return buffer.data().toStdString();
}

}  // namespace

Result<Image> decode(std::string_view bytes) {
  // A PNG goes straight into the image: the toolkit's picture beside it would double what a
  // large one costs.
  if (is_png(bytes)) {
    const auto size = decode_size(bytes);
    if (!size) return fail(size.error());
    Image image(*size);
    int y = 0;
    const auto read = read_png_rows(bytes, *size, [&](std::span<const Rgba> row) {
      std::ranges::copy(row, image.row(y++).begin());
    });
    if (!read) return fail(read.error());
    if (*read) return image;
  }
  return with_reader(bytes, read_pixels);
}

Result<Image> load(const Path& file, Links links) {
  return with_reader(file, links, read_pixels);
}

Result<PhysicalSize> read_size(const Path& file, Links links) {
  return with_reader(file, links, check_header);
}

Result<PhysicalSize> decode_size(std::string_view bytes) {
  return with_reader(bytes, check_header);
}

Result<std::string> encode_for(const Image& image, const Path& file) {
  const std::string extension =
      QByteArray::fromStdString(file.extension().string()).toLower().toStdString();
  if (extension == ".png") return encode_png(image);

  const auto* format = std::ranges::find(kQtFormats, extension, &QtFormat::extension);
  if (format == kQtFormats.end()) return fail("{} names no image format", file);
  if (format->has_alpha) return encode_with_qt(image, format->name);

  Image on_white(image.size(), Rgba{255, 255, 255, 255});
  overlay(on_white, image);
  return encode_with_qt(on_white, format->name);
}

Result<> save(const Image& image, const Path& file, Links links) {
  return encode_for(image, file).and_then([&](const std::string& bytes) {
    return save_encoded(bytes, file, links);
  });
}

Result<> save_encoded(std::string_view bytes, const Path& file, Links links) {
  return make_folder(file.parent_path(), links).and_then([&] {
    return replace_file(file, bytes, Access::kDefault, links);
  });
}

}  // namespace korvo::imaging
