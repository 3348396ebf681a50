#pragma once

#include <string>
#include <string_view>

#include "base/path.h"
#include "base/result.h"
#include "features/update/release.h"

namespace korvo::update {

struct Installation {
  Release release;
  std::string public_key;
  // The executable to replace.
  Path executable;
  // A private folder for the unpacking; it is removed again.
  Path work_folder;
};

// A package is a signed archive that holds the executable, and its signature names the release.
Result<> verify_package(std::string_view package, const Release& release,
                        std::string_view public_key);

// Either the package's executable replaces the installed one, or nothing changes. Blocks.
Result<> install_package(std::string_view package, const Installation& installation);

}  // namespace korvo::update
