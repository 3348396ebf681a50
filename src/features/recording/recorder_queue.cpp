#include "features/recording/recorder_queue.h"

namespace korvo::recording {

RecorderQueue::RecorderQueue(Tasks& tasks, RecordingRequest request)
    : tasks_(tasks), recorder_(std::move(request)) {}

void RecorderQueue::cancel_now() {
  const std::scoped_lock lock(recorder_mutex_);
  recorder_.cancel_recording();
}

}  // namespace korvo::recording
