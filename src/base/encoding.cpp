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

}  // namespace korvo
