#pragma once

#include <optional>

#include "base/json.h"
#include "base/path.h"
#include "base/result.h"

namespace korvo::video_export {

// The folder that a page names, once it is known to be one of `recordings`: an export empties it.
Result<Path> find_recording_folder(const Path& recordings, const Path& named);

// Removes all of a recording folder but `kept`. What cannot be removed is logged after `tag`.
void clear_recording_folder(const Path& folder, const Path& kept, std::string_view tag);

// A recording that the user has asked for and not yet received, because its take is still being
// made into a video or its video exported, is marked with a note. The next start offers it again
// instead of clearing it away; an export that ends, or the removal of the folder, takes the mark.
Result<> mark_unfinished(const Path& folder, const Json& note);
void unmark(const Path& folder);
std::optional<Json> unfinished_note(const Path& folder);

}  // namespace korvo::video_export
