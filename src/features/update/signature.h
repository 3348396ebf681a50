#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace korvo::update {

// `public_key` and `signature` are the texts of minisign's two files, each encoded as Base64.
// Answers the trusted comment, which the signature vouches for as well as for the bytes.
Result<std::string> verify_signature(std::string_view bytes, std::string_view signature,
                                     std::string_view public_key);

}  // namespace korvo::update
