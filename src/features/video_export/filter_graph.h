#pragma once

#include <string>

#include "features/video_export/edit.h"

namespace korvo::video_export {

// H.264 takes no odd width or height.
inline constexpr char kEvenSizeFilter[] = "scale=trunc(iw/2)*2:trunc(ih/2)*2";

// The speed, frame rate and size of the export, for a video that is already trimmed.
std::string filter_chain(const Edit& edit);

// Trims input 0, applies the chain and lays inputs 1, 2, ... over it, into "[vout]" and "[aout]".
std::string overlay_graph(const Edit& edit, bool with_audio);

}  // namespace korvo::video_export
