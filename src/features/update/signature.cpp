#include "features/update/signature.h"

#include <sstream>
#include <string>
#include <vector>

#include <sodium.h>

#include "base/encoding.h"

namespace korvo::update {
namespace {

// Keys and signatures both begin with two letters for the algorithm and eight bytes of key id.
constexpr std::size_t kAlgorithmSize = 2;
constexpr std::size_t kKeyIdSize = 8;
constexpr std::size_t kHeaderSize = kAlgorithmSize + kKeyIdSize;
constexpr std::string_view kSignsDigest = "ED";
constexpr std::string_view kCommentPrefix = "trusted comment: ";

const unsigned char* raw(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

// Padded with empty lines, which fail the length checks like any other damage.
std::vector<std::string> lines_of(std::string_view encoded_file, std::size_t count) {
  std::istringstream file(from_base64(encoded_file).value_or(""));
  std::vector<std::string> lines(count);
  for (std::string& line : lines) {
    if (std::getline(file, line) && line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

std::string blake2b(std::string_view bytes) {
  std::string digest(crypto_generichash_BYTES_MAX, '\0');
  crypto_generichash(reinterpret_cast<unsigned char*>(digest.data()), digest.size(), raw(bytes),
                     bytes.size(), nullptr, 0);
  return digest;
}

bool is_signed(std::string_view message, std::string_view signature, std::string_view key) {
  return signature.size() == crypto_sign_BYTES &&
         crypto_sign_verify_detached(raw(signature), raw(message), message.size(), raw(key)) == 0;
}

}  // namespace

Result<std::string> verify_signature(std::string_view bytes, std::string_view signature,
                                     std::string_view public_key) {
  if (sodium_init() < 0) return fail("无法初始化签名校验");

  const std::string key = from_base64(lines_of(public_key, 2)[1]).value_or("");
  if (key.size() != kHeaderSize + crypto_sign_PUBLICKEYBYTES) return fail("更新公钥无效");

  const auto lines = lines_of(signature, 4);
  const std::string block = from_base64(lines[1]).value_or("");
  if (block.size() != kHeaderSize + crypto_sign_BYTES || !lines[2].starts_with(kCommentPrefix)) {
    return fail("更新包的签名格式无效");
  }
  if (block.substr(kAlgorithmSize, kKeyIdSize) != key.substr(kAlgorithmSize, kKeyIdSize)) {
    return fail("更新包的签名来自未知的密钥");
  }

  const std::string signer = key.substr(kHeaderSize);
  const std::string of_content = block.substr(kHeaderSize);
  const bool content_holds = block.starts_with(kSignsDigest)
                                 ? is_signed(blake2b(bytes), of_content, signer)
                                 : is_signed(bytes, of_content, signer);
  std::string comment = lines[2].substr(kCommentPrefix.size());
  const bool comment_holds =
      is_signed(of_content + comment, from_base64(lines[3]).value_or(""), signer);
  if (!content_holds || !comment_holds) return fail("更新包的签名校验失败");
  return comment;
}

}  // namespace korvo::update
