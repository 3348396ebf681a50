#include "features/video_export/encode.h"

#include "base/files.h"
#include "base/log.h"
#include "ffmpeg/probe.h"

namespace korvo::video_export {
namespace {

// A recording's sound may outlast its last picture, and its length counts both.
constexpr double kLeastShareOfLength = 0.9;

}  // namespace

ffmpeg::Arguments mp4_arguments() {
  ffmpeg::Arguments arguments = ffmpeg::fast_h264_arguments();
  ffmpeg::append(arguments, {"-pix_fmt", "yuv420p", "-c:a", "aac", "-movflags", "+faststart"});
  return arguments;
}

Result<> run_into(const Path& ffmpeg, ffmpeg::Arguments arguments, const Path& output,
                  const ffmpeg::Bounds& bounds, std::stop_token stop) {
  arguments.insert(arguments.begin(), {"-y", "-v", "error"});
  ffmpeg::append(arguments, ffmpeg::output_bounds(bounds));
  arguments.push_back(output.string());
  const auto outcome = ffmpeg::run(ffmpeg, std::move(arguments), bounds, std::move(stop));
  if (!outcome) return fail(outcome.error());
  if (outcome->succeeded()) return {};
  log::error("FFmpeg 错误: {}", outcome->what_failed());
  return fail("ffmpeg 退出码 {}", outcome->exit_code);
}

Result<ffmpeg::Seconds> encode(const Path& ffmpeg, const ffmpeg::Arguments& arguments,
                               const Path& video, ffmpeg::Seconds length, std::stop_token stop) {
  PendingFile pending(video);
  const auto bounds = ffmpeg::bounds_for(ffmpeg::Job::kVideo, length);
  if (const auto ran = run_into(ffmpeg, arguments, pending.path(), bounds, stop); !ran) {
    return fail(ran.error());
  }
  const auto written =
      ffmpeg::verify_video(ffmpeg, pending.path(), length * kLeastShareOfLength, std::move(stop));
  if (!written) return written;
  return pending.commit().map([&] { return *written; });
}

}  // namespace korvo::video_export
