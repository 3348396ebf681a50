#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/result.h"
#include "features/video_export/overlay.h"
#include "features/video_export/play_order.h"
#include "ffmpeg/arguments.h"

namespace korvo::video_export {

using ffmpeg::Seconds;

// Everything the user chose in the editor.
struct Edit {
  std::string format = "mp4";
  // The kept range, on the time line of the play order's file whatever the speed.
  Seconds start{};
  Seconds end{};
  bool crop_adjusted = false;
  PlayOrder play_order = PlayOrder::kNormal;
  float speed = 1;
  // How often a GIF plays; 0 is for ever too.
  std::uint32_t loop_count = 1;
  bool is_infinite_loop = true;
  // "320" and "960" set the longer side; anything else keeps the size.
  std::string resolution{};
  // From bottom to top.
  std::vector<Overlay> overlays{};

  // The format in lower case.
  std::string extension() const;
  bool is_gif() const { return extension() == "gif"; }
  bool needs_rendering() const { return format != "mp4" || crop_adjusted || !overlays.empty(); }
  Seconds output_length() const { return (end - start) / speed; }
};

// Refuses values that mean nothing, or that would mean something else in a file name.
Result<> validate(const Edit& edit);

// The edit with its end kept inside a video of that length.
Result<Edit> fit_to(Edit edit, Seconds duration);

}  // namespace korvo::video_export
