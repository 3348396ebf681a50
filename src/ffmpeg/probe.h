#pragma once

#include <stop_token>

#include "base/geometry.h"
#include "ffmpeg/run.h"

// Questions about a media file. All of them run ffmpeg and block.
namespace korvo::ffmpeg {

// What the file's index claims. A missing or corrupt file is an error.
Result<Seconds> get_video_duration(const Path& ffmpeg, const Path& file, std::stop_token stop = {});

// The duration of a file that was read to its end (not decoded), is not cut short and is not
// noticeably shorter than `expected`. This is how the result of an ffmpeg run is judged.
Result<Seconds> verify_video(const Path& ffmpeg, const Path& file, Seconds expected = {},
                             std::stop_token stop = {});

// The size of the first picture as it is displayed.
Result<PhysicalSize> get_video_dimensions(const Path& ffmpeg, const Path& video,
                                          std::stop_token stop = {});

// Where a file's streams lie, as the concat demuxer lays files end to end: from the earliest
// start to the latest end, and where the picture begins in that. Read to the end, packet by packet.
struct StreamTimes {
  Seconds length{};
  Seconds picture_begins{};
};
Result<StreamTimes> stream_times(const Path& ffmpeg, const Path& video);

// A fragmented MP4 that was cut off in mid-write, by a full disk or a kill, is cut back to its
// last whole fragment, which plays to its end. Answers whether it was cut; other files are left.
Result<bool> keep_whole_fragments(const Path& file);

// False too when the file cannot be read.
bool has_audio_stream(const Path& ffmpeg, const Path& video, std::stop_token stop = {});

}  // namespace korvo::ffmpeg
