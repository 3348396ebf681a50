#pragma once

#include <functional>
#include <string>
#include <utility>

#include <fmt/core.h>
#include <tl/expected.hpp>

namespace korvo {

// A value, or a message fit for the log or the user.
template <class T = void>
using Result = tl::expected<T, std::string>;

// Receives the outcome of work that ends later. Called once, on the main thread.
template <class T = void>
using Reply = std::function<void(Result<T>)>;

using Failure = tl::unexpected<std::string>;

inline Failure fail(std::string message) {
  return Failure(std::move(message));
}

template <class First, class... Rest>
Failure fail(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
  return Failure(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

}  // namespace korvo
