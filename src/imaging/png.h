#pragma once

#include <string>

#include "base/result.h"
#include "imaging/image.h"

namespace korvo::imaging {

// The bytes of a PNG file. Fails for an empty image.
Result<std::string> encode_png(const Image& image);

}  // namespace korvo::imaging
