#pragma once

#include <optional>
#include <vector>

#include "base/path.h"
#include "features/recording/timing.h"

namespace korvo::recording {

// The raw material that a stopped recording leaves in its folder. Positions count from the
// beginning of the first segment, and the system sound's file is on the same time line.
struct Take {
  Path folder;
  // In the order in which they were recorded.
  std::vector<Path> segments;
  std::optional<Path> system_sound;
  bool has_microphone = false;
  // Where the countdown is over.
  Seconds begin{};
  // Where the user pressed stop; nothing when that was during a pause.
  std::optional<Seconds> end;
};

}  // namespace korvo::recording
