#pragma once

#include <set>
#include <string>

namespace korvo {

class Commands;

// This run of the process. Main thread only.
class Lifetime {
 public:
  // Both end the event loop, after which the application shuts down in order.
  void exit();
  void restart();

  bool restart_requested() const { return restart_requested_; }

  void add_commands(Commands& commands);

 private:
  bool restart_requested_ = false;
  std::set<std::string> claimed_tasks_;
};

}  // namespace korvo
