#pragma once

#include <chrono>
#include <stop_token>
#include <string>

#include "base/path.h"
#include "base/result.h"
#include "ffmpeg/arguments.h"
#include "ffmpeg/bounds.h"

namespace korvo::ffmpeg {

struct Outcome {
  int exit_code = 0;
  std::string error_output;

  // Not proof of a good file: ffmpeg also exits with 0 after writing half of one. See probe.h.
  bool succeeded() const { return exit_code == 0; }

  // The end of what ffmpeg wrote, where it says what went wrong; its banner and configuration
  // come first and tell a reader nothing.
  std::string what_failed() const;
};

// Runs `ffmpeg` to its end, blocking. Fails when it cannot be started, and ends it when `stop`
// is requested (whoever wanted its result has gone) or it runs longer than its job allows. The
// output bounds are the caller's to place, as only it knows where its outputs stand.
Result<Outcome> run(const Path& ffmpeg, Arguments arguments, const Bounds& bounds,
                    std::stop_token stop = {});

}  // namespace korvo::ffmpeg
