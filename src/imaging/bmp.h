#pragma once

#include <string>

#include "imaging/image.h"

namespace korvo::imaging {

// An uncompressed 24-bit BMP file: the fastest way to get a picture into a page. Alpha is dropped.
std::string encode_bmp(const Image& image);

}  // namespace korvo::imaging
