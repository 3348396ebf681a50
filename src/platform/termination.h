#pragma once

#include <functional>
#include <memory>

namespace korvo::platform {

// While it lives, the system's requests to end the process (logging out, Ctrl+C) arrive on the
// main thread instead of ending it on the spot.
class TerminationWatch {
 public:
  virtual ~TerminationWatch() = default;
};

std::unique_ptr<TerminationWatch> make_termination_watch(std::function<void()> on_request);

}  // namespace korvo::platform
