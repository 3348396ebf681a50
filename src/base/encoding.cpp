#include "base/encoding.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace korvo {
namespace {

QByteArray borrowed(std::string_view bytes) {
  return QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
}

std::string digest_hex(std::string_view bytes, QCryptographicHash::Algorithm algorithm) {
  return QCryptographicHash::hash(borrowed(bytes), algorithm).toHex().toStdString();
}

}  // namespace

std::string cut_to(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return std::string(text);
  std::size_t end = max_bytes;
  // Continuation bytes of UTF-8 are 10xxxxxx.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return fmt::format("{}… ({} bytes more)", text.substr(0, end), text.size() - end);
}

std::string to_base64(std::string_view bytes) {
  return borrowed(bytes).toBase64().toStdString();
}

Result<std::string> from_base64(std::string_view text) {
  const auto bytes =
      QByteArray::fromBase64Encoding(borrowed(text), QByteArray::AbortOnBase64DecodingErrors);
  if (!bytes) return fail("invalid base64");
  return bytes.decoded.toStdString();
}

std::string md5_hex(std::string_view bytes) {
  return digest_hex(bytes, QCryptographicHash::Md5);
}

std::string sha256_hex(std::string_view bytes) {
  return digest_hex(bytes, QCryptographicHash::Sha256);
}

std::string_view last_lines(std::string_view text, int count) {
  // The first line feed from the end closes the last line; each further one opens a line.
  for (std::size_t at = text.size(); at-- > 0;) {
    if (text[at] == '\n' && count-- == 0) return text.substr(at + 1);
  }
  return text;
}

}  // namespace korvo
