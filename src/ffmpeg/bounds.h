#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "ffmpeg/arguments.h"

namespace korvo::ffmpeg {

// What a run of ffmpeg is for. Each kind of job has bounds of its own: no hostile file can make
// one of them run on for ever or write without end.
enum class Job {
  // Asks for the program's version, a file's index, its first picture, or a moment of its sound.
  kQuestion,
  // Reads a whole file of so many bytes, packet by packet, without decoding it.
  kReading,
  // Writes one picture from a video of so many seconds.
  kPicture,
  // Writes a video of so many seconds.
  kVideo,
};

struct Bounds {
  // A run still going after this is ended, and fails.
  std::chrono::seconds longest_run;
  // The output ends after this many pictures. None where nothing is written.
  std::optional<long> most_pictures;
};

// `length` is what the job works on, as its input claims or as planned; `file_bytes` is the size of
// the file that a reading reads.
Bounds bounds_for(Job job, Seconds length = {}, std::uintmax_t file_bytes = 0);

// The output options that hold a run to its bounds, to stand before the name of its output. A
// count of pictures, as a time would take the place of the job's own "-t" or "-to".
Arguments output_bounds(const Bounds& bounds);

}  // namespace korvo::ffmpeg
