#pragma once

#include "base/files.h"
#include "base/path.h"
#include "base/result.h"

// Both block. They handle the user's own files, so they would rather fail than lose one.
namespace korvo::folders {

// Renames, or else copies, compares and deletes. A different file at `target` is never replaced;
// an equal one is taken for the copy of an interrupted move.
Result<> move_file(const Path& source, const Path& target);

// Tries a few times, for a file that is still in use. One that is already gone counts as removed.
Result<> safe_remove_file(const Path& file, Links links = Links::kFollowed);

}  // namespace korvo::folders
