#pragma once

#include "base/path.h"
#include "base/result.h"

namespace korvo {
struct Context;
}

// The two ways a finished video reaches the user, who is told the outcome by a toast.
namespace korvo::video_export {

Result<> copy_file_to_clipboard(Context& context, const Path& file);

void copy_video(Context& context, const Path& video, const Reply<>& done);

// Into the manual save folder, or where the user says. Cancelling is a failure without a toast.
void export_video(Context& context, const Path& video, const Reply<>& done);

}  // namespace korvo::video_export
