#pragma once

#include "base/path.h"

namespace korvo::platform {

// Whether a resolved path belongs to the operating system, even if the user may write there.
bool is_system_folder(const Path& folder);

}  // namespace korvo::platform
