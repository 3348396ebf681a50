#pragma once

#include <string>

namespace korvo {

inline constexpr char kProductName[] = "KorvoAI截图";
inline constexpr char kPackageName[] = "korvo-screenshot";
// Names the per-user folders, so it can never change.
inline constexpr char kIdentifier[] = "ror.ozezodurodavidu.dud";

std::string app_version();

}  // namespace korvo
