#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "imaging/image.h"

// Pictures as text, the way they travel between the pages and the back end.
namespace korvo::imaging {

// Takes a data URL or bare base64, of any format that `decode` reads.
Result<Image> base64_to_image(std::string_view text);

// Bare base64 of a PNG file, without a "data:" prefix.
Result<std::string> image_to_base64(const Image& image);

}  // namespace korvo::imaging
