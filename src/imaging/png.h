#pragma once

#include <string>

#include "base/result.h"
#include "imaging/rows.h"

namespace korvo::imaging {

// The bytes of a PNG file. Fails for an empty image.
Result<std::string> encode_png(const Rows& image);

}  // namespace korvo::imaging
