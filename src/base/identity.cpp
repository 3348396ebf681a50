#include "base/identity.h"

#include "build_config.h"

namespace korvo {

std::string app_version() {
  return build_config::kVersion;
}

}  // namespace korvo
