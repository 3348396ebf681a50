#pragma once

#include "base/path.h"
#include "base/result.h"

namespace korvo::video_export {

// The folder that a page names, once it is known to be one of `recordings`: an export empties it.
Result<Path> find_recording_folder(const Path& recordings, const Path& named);

// Removes all of a recording folder but `kept`. What cannot be removed is logged after `tag`.
void clear_recording_folder(const Path& folder, const Path& kept, std::string_view tag);

}  // namespace korvo::video_export
