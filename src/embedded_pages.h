#pragma once

#include <map>
#include <string>
#include <string_view>

namespace korvo {

// The built pages, compressed, by their path.
std::map<std::string, std::string_view> embedded_pages();

}  // namespace korvo
