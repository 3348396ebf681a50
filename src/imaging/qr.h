#pragma once

#include <string>
#include <vector>

#include "imaging/image.h"

namespace korvo::imaging {

struct QrCode {
  PhysicalRect bounds;
  std::string content;
};

// Every readable code whose payload is UTF-8 text, dark on light or light on dark.
std::vector<QrCode> find_qr_codes(const Image& image);

}  // namespace korvo::imaging
