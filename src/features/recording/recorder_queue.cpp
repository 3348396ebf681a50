#include "features/recording/recorder_queue.h"

namespace korvo::recording {

RecorderQueue::RecorderQueue(Tasks& tasks, RecordingRequest request)
    : tasks_(tasks), recorder_(std::move(request)) {}

void RecorderQueue::cancel_now() {
  const std::scoped_lock lock(recorder_mutex_);
  recorder_.cancel_recording();
}

void RecorderQueue::enqueue(Tasks::Job start_operation) {
  operations_.push_back(std::move(start_operation));
  if (operations_.size() == 1) operations_.front()();
}

void RecorderQueue::advance() {
  operations_.pop_front();
  if (!operations_.empty()) operations_.front()();
}

}  // namespace korvo::recording
