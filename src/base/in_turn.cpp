#include "base/in_turn.h"

namespace korvo {

void InTurn::add(Job job) {
  jobs_.push_back(std::move(job));
  if (jobs_.size() == 1) start_next();
}

void InTurn::start_next() {
  // A copy, because a job that is done at once leaves the line while it runs.
  const Job job = jobs_.front();
  job([this] {
    jobs_.pop_front();
    if (!jobs_.empty()) start_next();
  });
}

}  // namespace korvo
