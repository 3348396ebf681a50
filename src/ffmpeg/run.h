#pragma once

#include <chrono>
#include <stop_token>
#include <string>

#include "base/path.h"
#include "base/result.h"
#include "ffmpeg/arguments.h"

namespace korvo::ffmpeg {

struct Outcome {
  int exit_code = 0;
  std::string error_output;

  // Not proof of a good file: ffmpeg also exits with 0 after writing half of one. See probe.h.
  bool succeeded() const { return exit_code == 0; }
};

// No job of ours takes ffmpeg this long; one that does is stuck on a hostile file.
inline constexpr std::chrono::hours kLongestRun{1};

// Runs `ffmpeg` to its end, blocking. Fails when it cannot be started, and ends it when `stop`
// is requested (whoever wanted its result has gone) or it runs longer than `longest`.
Result<Outcome> run(const Path& ffmpeg, Arguments arguments, std::stop_token stop = {},
                    std::chrono::milliseconds longest = kLongestRun);

}  // namespace korvo::ffmpeg
