#pragma once

#include "base/path.h"
#include "base/result.h"
#include "imaging/rows.h"

namespace korvo::screenshot {

// Fits a gallery tile. A long strip stays at least half a tile thick, and nothing is enlarged.
PhysicalSize thumbnail_size(PhysicalSize image);

// Blocks. Creates the folder if need be.
Result<> write_thumbnail(const imaging::Rows& image, const Path& thumbnail);

}  // namespace korvo::screenshot
