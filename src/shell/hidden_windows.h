#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "base/tasks.h"

namespace korvo {

// Our windows that were hidden while the screen may still show them: a compositor puts a change
// on the screen in a frame of its own, and a busy one long after. Whatever must not find our
// pixels on the screen asks here, instead of guessing how long that takes. Main thread only.
class HiddenWindows {
 public:
  explicit HiddenWindows(Tasks& tasks) : tasks_(tasks) {}

  // As one of our windows that was shown is hidden, or closed. A menu or a dialog of the toolkit's
  // own says so too.
  void note_hidden();

  // Runs `then` once the screen shows none of the windows hidden before the call: at once when
  // it has been seen to since. A compositor that does not answer in time lets it run all the same.
  void when_off_screen(std::function<void()> then);

 private:
  void look();
  void seen_gone(int hidden, const Result<>& seen);

  Tasks& tasks_;
  // Windows hidden so far, and how many of them the screen has been seen without.
  int hidden_ = 0;
  int seen_gone_ = 0;
  bool looking_ = false;
  // With the count that must have been seen gone.
  std::vector<std::pair<int, std::function<void()>>> waiting_;
};

}  // namespace korvo
