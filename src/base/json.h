#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "base/result.h"

namespace korvo {

// Only declared here: a source file that builds or reads values includes <nlohmann/json.hpp>.
using Json = nlohmann::json;

Result<Json> parse_json(std::string_view text);

// Never fails: bytes that are not UTF-8 (a foreign window's title, say) are replaced.
std::string json_text(const Json& value, int indent = -1);

// The member `key` of an object, or the fallback when it is absent or of another kind.
std::string text_member(const Json& object, std::string_view key, std::string fallback = {});
bool flag_member(const Json& object, std::string_view key, bool fallback = false);
double number_member(const Json& object, std::string_view key, double fallback = 0);

}  // namespace korvo
