#pragma once

#include <memory>
#include <mutex>

#include "base/in_turn.h"
#include "base/tasks.h"
#include "features/recording/screen_recorder.h"

namespace korvo::recording {

// A recorder as the main thread sees it: operations are asked for at once and carried out on a
// worker, one after the other. So a cancel that arrives during the start simply follows it.
class RecorderQueue : public std::enable_shared_from_this<RecorderQueue> {
 public:
  RecorderQueue(Tasks& tasks, RecordingRequest request);

  // `work` takes the recorder and returns a Result, which `then` gets on the main thread.
  template <class Work, class Then>
  void run(Work work, Then then) {
    operations_.add([this, work, then](const InTurn::Done& done) {
      tasks_.run(
          [this, work] {
            const std::scoped_lock lock(recorder_mutex_);
            return work(recorder_);
          },
          [self = shared_from_this(), then, done](auto result) {
            done();
            then(std::move(result));
          });
    });
  }

  // For the exit, when the main thread gets no more turns: each waits for the running operation
  // only. A take that the countdown let begin is kept for the next start, as a crash would leave
  // it but with its files complete; anything earlier is cancelled.
  void cancel_now();
  void keep_now(Moment ended_at, const std::string& format);

 private:
  Tasks& tasks_;
  InTurn operations_;
  std::mutex recorder_mutex_;
  ScreenRecorder recorder_;
};

}  // namespace korvo::recording
