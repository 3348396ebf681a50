#include "features/recording/recorder_queue.h"

#include "base/log.h"
#include "features/recording/unfinished_recordings.h"

namespace korvo::recording {

RecorderQueue::RecorderQueue(Tasks& tasks, RecordingRequest request)
    : tasks_(tasks), recorder_(std::move(request)) {}

void RecorderQueue::cancel_now() {
  const std::scoped_lock lock(recorder_mutex_);
  recorder_.cancel_recording();
}

void RecorderQueue::keep_now(Moment ended_at, const std::string& format) {
  const std::scoped_lock lock(recorder_mutex_);
  if (!recorder_.has_begun()) return recorder_.cancel_recording();
  const auto take = recorder_.stop_recording(ended_at);
  // What the start of the take noted is left as it was.
  if (!take) return log::error("[录屏] 结束录制失败: {}", take.error());
  keep_until_finished(*take, format);
  log::info("[录屏] 录制已保留在 {}，下次启动时将再次打开", take->folder);
}

}  // namespace korvo::recording
