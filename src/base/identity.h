#pragma once

#include <string>

#include "base/path.h"

namespace korvo {

inline constexpr char kProductName[] = "KorvoAI截图";
inline constexpr char kPackageName[] = "korvo-screenshot";
// Names the per-user folders, so it can never change.
inline constexpr char kIdentifier[] = "ror.ozezodurodavidu.dud";

std::string app_version();

// As it was when first asked: once an update has replaced the file, the system no longer knows.
Path executable_path();

}  // namespace korvo
