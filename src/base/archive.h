#pragma once

#include "base/path.h"
#include "base/result.h"

namespace korvo {

// Unpacks a zip or compressed tar archive into `folder`, which is emptied first. An archive is
// refused as a whole, leaving no folder, when an entry is absolute, climbs out with "..", or is
// anything but a plain file or folder. Files keep their permission to execute. Blocks.
Result<> unpack_archive(const Path& archive, const Path& folder);

}  // namespace korvo
