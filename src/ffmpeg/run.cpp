#include "ffmpeg/run.h"

#include <utility>

#include "base/encoding.h"
#include "platform/child_process.h"

namespace korvo::ffmpeg {
namespace {

// ffmpeg ends a failure with the input that failed, the error and "Conversion failed!".
constexpr int kFailureLines = 4;

}  // namespace

std::string Outcome::what_failed() const {
  return std::string(last_lines(error_output, kFailureLines));
}

Result<Outcome> run(const Path& ffmpeg, Arguments arguments, const Bounds& bounds,
                    std::stop_token stop) {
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
    if (const auto code = running.wait_for(bounds.longest_run)) {
      outcome.exit_code = *code;
    } else {
      running.kill();
      running.wait();
      return fail("ffmpeg 运行超过 {} 秒仍未结束，已被结束", bounds.longest_run.count());
    }
  }
  if (stop.stop_requested()) return fail("ffmpeg was ended: its result is no longer wanted");
  return outcome;
}

}  // namespace korvo::ffmpeg
