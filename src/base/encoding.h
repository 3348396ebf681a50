#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace korvo {

std::string to_base64(std::string_view bytes);
Result<std::string> from_base64(std::string_view text);

// Digests in lower-case hexadecimal.
std::string md5_hex(std::string_view bytes);
std::string sha256_hex(std::string_view bytes);

}  // namespace korvo
