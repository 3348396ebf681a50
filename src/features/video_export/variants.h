#pragma once

#include <vector>

#include "base/geometry.h"
#include "features/video_export/play_order.h"
#include "ffmpeg/run.h"

namespace korvo::video_export {

struct Chunk {
  ffmpeg::Seconds start;
  ffmpeg::Seconds length;

  bool operator==(const Chunk&) const = default;
};

// ffmpeg reverses by holding every frame, so a video is cut into pieces that fit in memory.
// From last to first.
std::vector<Chunk> reversal_chunks(ffmpeg::Seconds duration, PhysicalSize size);

// Writes the video of a play order into the recording folder, with the covers it needs, or
// nothing: also when `stop` ends it. The boomerang is made from the reversed video. Blocks.
Result<> generate_variant(const Path& ffmpeg, const Path& folder, PlayOrder order,
                          const std::stop_token& stop = {});

}  // namespace korvo::video_export
