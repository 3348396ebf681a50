#pragma once

#include <filesystem>
#include <string_view>

#include <fmt/format.h>

namespace korvo {

using Path = std::filesystem::path;

}  // namespace korvo

template <>
struct fmt::formatter<korvo::Path> : fmt::formatter<fmt::string_view> {
  auto format(const korvo::Path& path, fmt::format_context& context) const {
    return fmt::formatter<fmt::string_view>::format(path.string(), context);
  }
};
