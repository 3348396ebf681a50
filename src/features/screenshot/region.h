#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/path.h"
#include "base/result.h"
#include "imaging/image.h"
#include "imaging/qr.h"
#include "shell/permissions.h"

// What the commands on a selection do with its pixels. All of it blocks, and logs its failures.
namespace korvo::screenshot {

// A selection, tied to the picture it was made on.
struct Region {
  // Its corner on the desktop.
  PhysicalPoint place;
  std::function<Result<imaging::Image>()> crop;
};

// A mask is the page's drawing as a data URL; an empty one means that nothing was drawn.
Result<imaging::Image> annotated_crop(const Region& region, const std::string& mask);

// These two answer a bare base64 PNG. A page may name only a file that it could read itself.
Result<std::string> crop_image_event(const Region& region, const std::string& mask);
Result<std::string> overlay_image_event(const PathInScope& file, const std::string& mask);

Result<std::vector<imaging::QrCode>> recognize_qr_codes(const Region& region);

}  // namespace korvo::screenshot
