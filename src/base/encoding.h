#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace korvo {

std::string to_base64(std::string_view bytes);
Result<std::string> from_base64(std::string_view text);

// At most `max_bytes` of `text`, ending on a whole UTF-8 character, and saying how much was left
// out, for what a person reads: a log line, an error message.
std::string cut_to(std::string_view text, std::size_t max_bytes);

// The last `count` lines of `text`, a line feed at its very end closing the last of them.
std::string_view last_lines(std::string_view text, int count);

// Digests in lower-case hexadecimal.
std::string md5_hex(std::string_view bytes);
std::string sha256_hex(std::string_view bytes);

}  // namespace korvo
