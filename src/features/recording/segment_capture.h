#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "base/path.h"
#include "base/result.h"
#include "features/recording/capture_output.h"
#include "platform/child_process.h"

namespace korvo::recording {

// One ffmpeg process writing one segment file. Everything here blocks.
class SegmentCapture {
 public:
  // Returns once frames are being written; an ffmpeg that gives up before that is a failure.
  static Result<std::unique_ptr<SegmentCapture>> start(const Path& ffmpeg,
                                                       ffmpeg::Arguments arguments, Path file);

  const Path& file() const { return file_; }
  Moment first_frame_at() const { return first_frame_at_; }
  bool has_ended() { return process_->wait_for({}).has_value(); }
  bool has_lost_microphone();

  // On an overloaded machine the encoder is seconds behind the screen, and quitting would lose
  // them. Waits until it is close to `moment`, unless it gets no further within `patience`.
  void catch_up(Moment moment, std::chrono::milliseconds patience);

  // Asks ffmpeg to quit, and returns once it takes no more frames: the file is completed after.
  void stop_taking_frames();

  // Has ffmpeg complete the file, however long that takes, and answers its exit code. It is
  // killed (no code) only when the file has not changed for `patience`.
  std::optional<int> finish(std::chrono::milliseconds patience);

 private:
  explicit SegmentCapture(Path file) : file_(std::move(file)) {}

  Result<> await_first_frame();
  void send_ffmpeg_quit();

  Path file_;
  Moment first_frame_at_;
  bool asked_to_quit_ = false;
  std::mutex output_mutex_;
  CaptureOutput output_;
  // Last: until it has ended, it feeds `output_`.
  std::unique_ptr<platform::ChildProcess> process_;
};

}  // namespace korvo::recording
