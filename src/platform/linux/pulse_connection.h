#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <pulse/pulseaudio.h>

#include "base/result.h"

namespace korvo::platform {

// A connection to the sound server, whose events are handled only while the caller waits on it.
class PulseConnection {
 public:
  static Result<std::unique_ptr<PulseConnection>> open();

  PulseConnection(const PulseConnection&) = delete;
  PulseConnection& operator=(const PulseConnection&) = delete;
  ~PulseConnection();

  pa_context* context() const { return context_; }
  std::string last_error() const;

  // Handles events until `done` holds (true) or the time is up (false). Fails on a lost server.
  Result<bool> poll_until(const std::function<bool()>& done, std::chrono::milliseconds limit);
  // The same for something the server owes us, so that silence is an error too.
  Result<> await(const std::function<bool()>& done);
  // Awaits and releases a request. A null request is one the library refused.
  Result<> await(pa_operation* request);

 private:
  PulseConnection();

  pa_mainloop* loop_;
  pa_context* context_;
};

}  // namespace korvo::platform
