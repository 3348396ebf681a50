#include "shell/asset_table.h"

#include <QUrl>
#include <array>
#include <memory>

#include <brotli/decode.h>

#include "base/path.h"

namespace korvo {
namespace {

std::string content_type_of(const Path& key) {
  static const std::map<Path, std::string> kTypes = {
      {".html", "text/html"},    {".js", "text/javascript"}, {".css", "text/css"},
      {".svg", "image/svg+xml"}, {".png", "image/png"},
  };
  const auto type = kTypes.find(key.extension());
  return type != kTypes.end() ? type->second : "application/octet-stream";
}

std::optional<std::string> decompress(std::string_view compressed) {
  const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
  const auto* input = reinterpret_cast<const std::uint8_t*>(compressed.data());
  std::size_t input_left = compressed.size();
  std::string bytes;
  BrotliDecoderResult state;
  do {
    std::array<std::uint8_t, 4096> window;
    std::uint8_t* output = window.data();
    std::size_t output_left = window.size();
    state = BrotliDecoderDecompressStream(decoder.get(), &input_left, &input, &output_left, &output,
                                          nullptr);
    bytes.append(window.data(), output);
  } while (state == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT);
  if (state != BROTLI_DECODER_RESULT_SUCCESS) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<Asset> find_asset(const AssetTable& table, std::string_view path) {
  if (path.ends_with('/')) path.remove_suffix(1);
  QString decoded = QUrl::fromPercentEncoding(QByteArray(path.data(), std::ssize(path)));
  std::string key = decoded.replace('\\', '/').toStdString();
  if (!key.starts_with('/')) key.insert(key.begin(), '/');

  for (const auto& candidate :
       {key, key + ".html", key + "/index.html", std::string("/index.html")}) {
    const auto entry = table.find(candidate);
    if (entry == table.end()) continue;
    if (auto bytes = decompress(entry->second))
      return Asset{content_type_of(candidate), *std::move(bytes)};
  }
  return std::nullopt;
}

}  // namespace korvo
