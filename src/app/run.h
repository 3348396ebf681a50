#pragma once

#include <string>
#include <vector>

#include "shell/asset_table.h"

namespace korvo {

// The whole life of the process; returns its exit code.
int run(const std::vector<std::string>& arguments, AssetTable pages);

}  // namespace korvo
