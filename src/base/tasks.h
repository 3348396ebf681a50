#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <type_traits>
#include <utility>

#include "base/result.h"

class QThreadPool;

namespace korvo {

// The way off the main thread and back. All state lives on the main thread; work that blocks
// takes copies of what it needs, runs on a worker and hands its result back.
class Tasks {
 public:
  using Job = std::function<void()>;

  Tasks();
  ~Tasks();

  // Runs `work` on a worker, then `then` with its result on the main thread.
  // `work` returns a Result, so that an exception (no memory left, say) can become a failure.
  template <class Work, class Then>
  void run(Work work, Then then) {
    using Outcome = std::invoke_result_t<Work&>;
    auto steps = std::make_shared<std::pair<Work, Then>>(std::move(work), std::move(then));
    run([this, steps]() mutable {
      auto outcome = std::make_shared<Outcome>(attempt(steps->first));
      // Moved, so that what the two steps captured is released on the main thread.
      post([steps = std::move(steps), outcome] { steps->second(std::move(*outcome)); });
    });
  }

  // Runs work on a worker when nobody needs its result.
  void run(Job work);

  // Work that must run in the order it is given, one job at a time, though on any worker: a page's
  // requests, whose handlers must see them as the page sent them. Each job is a job of the pool
  // of its own, so a long line of them keeps no worker from the rest.
  class Sequence {
   public:
    explicit Sequence(Tasks& tasks);

    void run(Job work);

   private:
    struct Line;
    static void run_next(Tasks& tasks, const std::shared_ptr<Line>& line);

    Tasks& tasks_;
    // Shared with the job under way, which may outlive the owner.
    std::shared_ptr<Line> line_;
  };

  // From any thread: runs `job` on the main thread, after what was posted before it.
  void post(Job job);
  void after(std::chrono::milliseconds delay, Job job);

  // Requested at exit, which waits for the workers: long work must watch it.
  std::stop_token stop_token() const { return stop_.get_token(); }

  // Asks the workers to stop and waits for them. No job runs on the main thread afterwards.
  void shut_down();

 private:
  template <class Work>
  static std::invoke_result_t<Work&> attempt(Work& work) {
    try {
      return work();
    } catch (const std::exception& error) {
      return fail(error.what());
    }
  }

  class Queue;

  std::stop_source stop_;
  std::unique_ptr<Queue> for_main_thread_;
  std::unique_ptr<Queue> for_workers_;
  std::unique_ptr<QThreadPool> workers_;
};

}  // namespace korvo
