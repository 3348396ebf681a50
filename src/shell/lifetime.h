#pragma once

#include <set>
#include <string>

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
  bool restart_requested_ = false;
  bool session_ended_ = false;
  std::set<std::string> claimed_tasks_;
};

}  // namespace korvo
