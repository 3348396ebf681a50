#pragma once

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

// Runs `ffmpeg` to its end, blocking. Fails only when it cannot be started.
Result<Outcome> run(const Path& ffmpeg, Arguments arguments);

}  // namespace korvo::ffmpeg
