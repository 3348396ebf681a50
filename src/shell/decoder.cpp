#include "shell/decoder.h"

#include <climits>

namespace korvo {
namespace {

// Texts and containers are not quoted: they can be whole pictures.
std::string describe(const Json& value) {
  if (value.is_number_float()) return fmt::format("floating point `{}`", json_text(value));
  if (value.is_number()) return fmt::format("integer `{}`", json_text(value));
  if (value.is_boolean()) return fmt::format("boolean `{}`", json_text(value));
  return value.type_name();
}

}  // namespace

Failure invalid_type(const Json& found, std::string_view expected) {
  return fail("invalid type: {}, expected {}", describe(found), expected);
}

Failure invalid_value(const Json& found, std::string_view expected) {
  return fail("invalid value: {}, expected {}", describe(found), expected);
}

Result<bool> Decoder<bool>::decode(const Json& value) {
  if (!value.is_boolean()) return invalid_type(value, "a boolean");
  return value.get<bool>();
}

Result<std::string> Decoder<std::string>::decode(const Json& value) {
  if (!value.is_string()) return invalid_type(value, "a string");
  return value.get<std::string>();
}

Result<Path> Decoder<Path>::decode(const Json& value) {
  return Decoder<std::string>::decode(value).and_then([&](std::string text) -> Result<Path> {
    // The system would stop reading there and act on another file than the one we checked,
    // and takes no path longer than this.
    constexpr std::size_t kMaxPathBytes = PATH_MAX;
    if (text.find('\0') != std::string::npos || text.size() >= kMaxPathBytes) {
      return invalid_value(value, "a path");
    }
    return Path(std::move(text));
  });
}

}  // namespace korvo
