#include "features/recording/segment_capture.h"

#include "base/log.h"

namespace korvo::recording {
namespace {

constexpr std::chrono::seconds kStartLimit{20};
constexpr std::chrono::milliseconds kPollInterval{10};
// How far behind an encoder that keeps up seems: a report's age, and a frame in hand.
constexpr Seconds kLagWhenKeepingUp = kProgressReportPeriod + Seconds(2.0 / kFrameRate);
// ffmpeg looks at its input for the quit letter ten times a second; more means it is stuck.
constexpr std::chrono::seconds kQuitLimit{2};

}  // namespace

Result<std::unique_ptr<SegmentCapture>> SegmentCapture::start(const Path& ffmpeg,
                                                              ffmpeg::Arguments arguments,
                                                              Path file) {
  std::unique_ptr<SegmentCapture> capture(new SegmentCapture(std::move(file)));
  const auto follow_output = [self = capture.get()](std::string_view text) {
    const std::scoped_lock lock(self->output_mutex_);
    self->output_.consume(text);
  };
  auto process = platform::start_child({.program = ffmpeg,
                                        .arguments = std::move(arguments),
                                        .keep_input_open = true,
                                        .on_error_output = follow_output});
  if (!process) return fail(process.error());
  capture->process_ = std::move(*process);
  log::info("[录屏] FFmpeg进程已启动，进程ID: {}", capture->process_->id());
  return capture->await_first_frame().map([&] { return std::move(capture); });
}

Result<> SegmentCapture::await_first_frame() {
  const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
  while (std::chrono::steady_clock::now() < deadline) {
    const auto exit_code = process_->wait_for(kPollInterval);
    const std::scoped_lock lock(output_mutex_);
    if (exit_code) return fail("FFmpeg exit code {}: {}", *exit_code, output_.what_failed());
    if (const auto moment = output_.first_frame_at()) {
      first_frame_at_ = *moment;
      return {};
    }
  }
  return fail("FFmpeg captured nothing within {} seconds", kStartLimit.count());
}

bool SegmentCapture::has_lost_microphone() {
  const std::scoped_lock lock(output_mutex_);
  return output_.has_lost_microphone();
}

void SegmentCapture::catch_up(Moment moment, std::chrono::milliseconds patience) {
  using std::chrono::steady_clock;
  const auto progress = [this] {
    const std::scoped_lock lock(output_mutex_);
    return output_.progress();
  };
  const Seconds goal = moment - first_frame_at_ - kLagWhenKeepingUp;
  Seconds reached = progress();
  if (reached < goal) {
    log::info("[录屏] 等待FFmpeg写完已采集的画面，落后 {:.1f} 秒", (goal - reached).count());
  }
  auto deadline = steady_clock::now() + patience;
  while (reached < goal) {
    if (process_->wait_for(kPollInterval) || steady_clock::now() > deadline) return;
    const Seconds before = std::exchange(reached, progress());
    if (reached > before) deadline = steady_clock::now() + patience;
  }
}

void SegmentCapture::stop_taking_frames() {
  send_ffmpeg_quit();
  const auto deadline = std::chrono::steady_clock::now() + kQuitLimit;
  while (std::chrono::steady_clock::now() < deadline && !process_->wait_for(kPollInterval)) {
    const std::scoped_lock lock(output_mutex_);
    if (output_.has_stopped_taking_frames()) return;
  }
}

void SegmentCapture::send_ffmpeg_quit() {
  if (std::exchange(asked_to_quit_, true)) return;
  const auto error = process_->write_input("q\n");
  if (!error) {
    log::info("[录屏] 已成功发送退出命令到FFmpeg");
  } else if (error == std::errc::broken_pipe) {
    log::info("[录屏] FFmpeg进程已终止（管道已断开）");
  } else {
    log::warn("[录屏] 发送退出命令失败: {}", error.message());
  }
}

std::optional<int> SegmentCapture::finish(std::chrono::milliseconds patience) {
  send_ffmpeg_quit();
  const auto last_change = [this] {
    std::error_code missing;
    return last_write_time(file_, missing);
  };
  for (auto seen = last_change();;) {
    if (const auto exit_code = process_->wait_for(patience)) return exit_code;
    const auto changed = last_change();
    if (std::exchange(seen, changed) == changed) break;
  }
  log::warn("[录屏] FFmpeg进程超时，强制终止");
  process_->kill();
  process_->wait();
  return std::nullopt;
}

}  // namespace korvo::recording
