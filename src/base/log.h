#pragma once

#include <cstdio>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "base/path.h"

// Usable from any thread. Until `start`, lines go to standard output only.
namespace korvo::log {

enum class Level { kInfo, kWarn, kError };

// Also appends to `file` from now on, after dropping it if an earlier run left it too large.
void start(const Path& file);

void write(Level level, std::string_view message);

// A bare line on standard output, for detail that would swamp the log file.
template <class... Args>
void console(fmt::format_string<Args...> format, Args&&... args) {
  std::puts(fmt::format(format, std::forward<Args>(args)...).c_str());
  std::fflush(stdout);
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::kInfo, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::kWarn, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::kError, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace korvo::log
