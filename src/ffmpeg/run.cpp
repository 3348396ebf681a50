#include "ffmpeg/run.h"

#include <utility>

#include "platform/child_process.h"

namespace korvo::ffmpeg {

Result<Outcome> run(const Path& ffmpeg, Arguments arguments, std::stop_token stop,
                    std::chrono::milliseconds longest) {
  Outcome outcome;
  const auto child = platform::start_child({
      .program = ffmpeg,
      .arguments = std::move(arguments),
      .on_error_output = [&](std::string_view text) { outcome.error_output += text; },
  });
  if (!child) return fail(child.error());
  platform::ChildProcess& running = **child;
  {
    const std::stop_callback on_stop(stop, [&running] { running.kill(); });
    if (const auto code = running.wait_for(longest)) {
      outcome.exit_code = *code;
    } else {
      running.kill();
      running.wait();
      return fail("ffmpeg ran longer than {} minutes, and was ended",
                  std::chrono::duration_cast<std::chrono::minutes>(longest).count());
    }
  }
  if (stop.stop_requested()) return fail("ffmpeg was ended: its result is no longer wanted");
  return outcome;
}

}  // namespace korvo::ffmpeg
