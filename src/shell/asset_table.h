#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace korvo {

// The embedded pages: brotli-compressed content by key ("/index.html").
using AssetTable = std::map<std::string, std::string_view>;

struct Asset {
  std::string content_type;
  std::string bytes;
};

// Answers a percent-encoded request path. One that names no file gets the main page, whose
// router then shows the route of that name.
std::optional<Asset> find_asset(const AssetTable& table, std::string_view path);

}  // namespace korvo
