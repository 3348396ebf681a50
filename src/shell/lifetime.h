#pragma once

#include <set>
#include <string>

#include "base/result.h"

namespace korvo {

class Commands;

// This run of the process. Main thread only.
class Lifetime {
 public:
  // Each ends the event loop, after which the application shuts down in order.
  void exit();
  void restart();
  // The system ends the process, as at a logout: that is not the user throwing work away.
  void end_with_session();

  bool restart_requested() const { return restart_requested_; }
  bool session_ended() const { return session_ended_; }

  void add_commands(Commands& commands);

 private:
  // Far more than the windows of a long day fail to start; the rest is refused.
  static constexpr std::size_t kMaxClaimedTasks = 10'000;

  // True the first time, for a page's start-up work that must not run again on a reload.
  Result<bool> claim_once(const std::string& task);

  bool restart_requested_ = false;
  bool session_ended_ = false;
  std::set<std::string> claimed_tasks_;
};

}  // namespace korvo
