#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/path.h"
#include "base/result.h"

namespace korvo {

// Turns a page's JSON value into a command's parameter, strictly. A feature specialises it for
// a parameter type of its own, with `static Result<T> decode(const Json&)`.
template <class T>
struct Decoder;

Failure invalid_type(const Json& found, std::string_view expected);
Failure invalid_value(const Json& found, std::string_view expected);

template <>
struct Decoder<Json> {
  static Result<Json> decode(const Json& value) { return Result<Json>(tl::in_place, value); }
};

template <>
struct Decoder<bool> {
  static Result<bool> decode(const Json& value);
};

template <>
struct Decoder<std::string> {
  static Result<std::string> decode(const Json& value);
};

template <>
struct Decoder<Path> {
  static Result<Path> decode(const Json& value);
};

template <std::integral T>
struct Decoder<T> {
  static Result<T> decode(const Json& value) {
    const auto name = fmt::format("{}{}", std::is_signed_v<T> ? 'i' : 'u', sizeof(T) * 8);
    if (!value.is_number_integer()) return invalid_type(value, name);
    const bool fits = value.is_number_unsigned() ? std::in_range<T>(value.get<std::uint64_t>())
                                                 : std::in_range<T>(value.get<std::int64_t>());
    if (!fits) return invalid_value(value, name);
    return value.get<T>();
  }
};

template <std::floating_point T>
struct Decoder<T> {
  static Result<T> decode(const Json& value) {
    if (!value.is_number()) return invalid_type(value, fmt::format("f{}", sizeof(T) * 8));
    return value.get<T>();
  }
};

template <class T>
struct Decoder<std::optional<T>> {
  static Result<std::optional<T>> decode(const Json& value) {
    if (value.is_null()) return std::nullopt;
    return Decoder<T>::decode(value).map(
        [](T&& item) { return std::optional<T>(std::move(item)); });
  }
};

template <class T>
struct Decoder<std::vector<T>> {
  static Result<std::vector<T>> decode(const Json& value) {
    if (!value.is_array()) return invalid_type(value, "a sequence");
    std::vector<T> items;
    for (const Json& element : value) {
      auto item = Decoder<T>::decode(element);
      if (!item) return fail(item.error());
      items.push_back(*std::move(item));
    }
    return items;
  }
};

// A required member of a record, for the decoders of records.
template <class T>
Result<T> decode_field(const Json& record, const char* name) {
  if (!record.contains(name)) return fail("missing field `{}`", name);
  return Decoder<T>::decode(record[name]);
}

}  // namespace korvo
