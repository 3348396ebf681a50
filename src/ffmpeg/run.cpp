#include "ffmpeg/run.h"

#include <utility>

#include "platform/child_process.h"

namespace korvo::ffmpeg {

Result<Outcome> run(const Path& ffmpeg, Arguments arguments) {
  Outcome outcome;
  const auto child = platform::start_child({
      .program = ffmpeg,
      .arguments = std::move(arguments),
      .on_error_output = [&](std::string_view text) { outcome.error_output += text; },
  });
  if (!child) return fail(child.error());
  outcome.exit_code = (*child)->wait();
  return outcome;
}

}  // namespace korvo::ffmpeg
