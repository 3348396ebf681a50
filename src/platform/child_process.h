#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/result.h"

namespace korvo::platform {

struct ChildCommand {
  std::filesystem::path program;
  // Handed over one by one; no shell sees them.
  std::vector<std::string> arguments;
  // Without it the child reads an empty input.
  bool keep_input_open = false;
  // Gets the error output piece by piece on a thread of the child's own, and has had all of it by
  // the time a wait reports the end. The standard output is discarded.
  std::function<void(std::string_view)> on_error_output;
};

// A running program. It outlives neither this object nor the application, however that ends.
class ChildProcess {
 public:
  virtual ~ChildProcess() = default;

  virtual int id() const = 0;
  // Answers `std::errc::broken_pipe` when the child no longer reads.
  virtual std::error_code write_input(std::string_view bytes) = 0;
  // The exit code; a child ended by a signal has 128 plus its number.
  virtual int wait() = 0;
  virtual std::optional<int> wait_for(std::chrono::milliseconds limit) = 0;
  virtual void kill() = 0;
};

Result<std::unique_ptr<ChildProcess>> start_child(ChildCommand command);

// For the exit: kills every child and refuses new ones, so that workers waiting on them return.
void stop_all_children();

// The program of that name on the user's search path.
std::optional<std::filesystem::path> find_program(std::string_view name);

}  // namespace korvo::platform
