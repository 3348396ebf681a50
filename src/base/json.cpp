#include "base/json.h"

#include <nlohmann/json.hpp>

namespace korvo {
namespace {

// Copying and printing a value recurse, so unbounded nesting would overflow the stack.
constexpr int kMaxDepth = 128;

}  // namespace

Result<Json> parse_json(std::string_view text) {
  bool too_deep = false;
  const auto within_depth = [&](int depth, Json::parse_event_t, Json&) {
    too_deep = too_deep || depth > kMaxDepth;
    return !too_deep;
  };
  try {
    Json value = Json::parse(text, within_depth);
    if (too_deep) return fail("JSON is nested too deeply");
    return value;
  } catch (const Json::parse_error& error) {
    // The library's own text names its internals; the place is what helps.
    return fail("not valid JSON at character {}", error.byte);
  } catch (const Json::out_of_range&) {
    return fail("not valid JSON: a number is out of range");
  } catch (const Json::exception&) {
    return fail("not valid JSON");
  }
}

std::string json_text(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string text_member(const Json& object, std::string_view key, std::string fallback) {
  const auto member = object.find(key);
  return member != object.end() && member->is_string() ? member->get<std::string>() : fallback;
}

bool flag_member(const Json& object, std::string_view key, bool fallback) {
  const auto member = object.find(key);
  return member != object.end() && member->is_boolean() ? member->get<bool>() : fallback;
}

double number_member(const Json& object, std::string_view key, double fallback) {
  const auto member = object.find(key);
  return member != object.end() && member->is_number() ? member->get<double>() : fallback;
}

}  // namespace korvo
