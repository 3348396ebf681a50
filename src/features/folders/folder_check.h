#pragma once

#include "base/folders.h"
#include "base/result.h"

namespace korvo::folders {

// Creates a folder that the user chose and proves it writable. A refusal is worded for the user.
Result<> prepare_save_folder(const Path& folder, const Folders& own);

}  // namespace korvo::folders
