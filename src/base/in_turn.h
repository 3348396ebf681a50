#pragma once

#include <deque>
#include <functional>

namespace korvo {

// Jobs of the main thread that take turns: each starts once the one before has said that it is
// done, which it may say in a later turn of the event loop, after work on the workers. Unlike
// `Tasks::Sequence`, nothing here runs on a worker by itself. Main thread only.
class InTurn {
 public:
  using Done = std::function<void()>;
  using Job = std::function<void(Done done)>;

  // Starts at once when no job is under way.
  void add(Job job);

 private:
  void start_next();

  // The first is under way.
  std::deque<Job> jobs_;
};

}  // namespace korvo
