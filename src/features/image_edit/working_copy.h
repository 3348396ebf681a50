#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "base/result.h"
#include "imaging/image.h"

// A picture is edited on a working copy, so that the original changes only when the edit is
// saved. Everything here blocks, and fails with a text for the user.
namespace korvo::image_edit {

// Writes `source`, turned and mirrored by `operations` in their order, as `name` in `previews`.
// Unknown operations are skipped. The paths that a page named are resolved, and their links
// refused.
Result<Path> make_working_copy(const Path& source, const std::vector<std::string>& operations,
                               const Path& previews, const std::string& name);

// The working copy under its drawing layer; an empty `mask_data` is no drawing.
Result<imaging::Image> merge_drawing(const Path& working_copy, std::string_view mask_data);

// Leaves a file outside `previews` alone: the path comes from a page.
void discard_working_copy(const Path& working_copy, const Path& previews);

}  // namespace korvo::image_edit
