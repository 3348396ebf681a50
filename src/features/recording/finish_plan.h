#pragma once

#include "features/recording/take.h"

// The decisions and command lines that turn a take into its video.
namespace korvo::recording {

struct Trim {
  Seconds start{};
  // Of what is kept.
  Seconds length{};
  bool cuts_tail = false;

  bool cuts_head() const { return start > Seconds::zero(); }
  bool cuts_anything() const { return cuts_head() || cuts_tail; }
};

// What to keep of joined segments of that duration: what followed the countdown, and at least
// one frame of it.
Trim plan_trim(const Take& take, Seconds duration);

ffmpeg::Arguments trim_arguments(const Path& merged, const Trim& trim, const Path& output);

// Adds the take's system sound to the trimmed video, whose pictures are copied.
ffmpeg::Arguments mix_arguments(const Take& take, const Path& video, const Trim& trim,
                                const Path& output);

}  // namespace korvo::recording
