#pragma once

#include <string>
#include <string_view>

#include "base/path.h"
#include "base/result.h"

namespace korvo::update {

struct Installation {
  std::string signature;
  std::string public_key;
  // The executable to replace.
  Path executable;
  // A private folder for the unpacking; it is removed again.
  Path work_folder;
};

// A package is a signed archive that holds the executable. Either that replaces the installed one,
// or nothing changes. Blocks.
Result<> install_package(std::string_view package, const Installation& installation);

}  // namespace korvo::update
