#include "shell/hidden_windows.h"

#include <QGuiApplication>

#include "base/log.h"
#include "platform/screen_capture.h"

namespace korvo {

// Looked at as soon as the window is hidden, whether anyone waits or not: the next capture, often
// a person's key press away, then mostly finds the screen seen clear already.
void HiddenWindows::note_hidden() {
  ++hidden_;
  if (std::exchange(looking_, true)) return;
  // Later, so that all that this turn hides is looked at once.
  tasks_.post([this] { look(); });
}

void HiddenWindows::when_off_screen(std::function<void()> then) {
  if (seen_gone_ == hidden_) return then();
  log::info("[窗口] 等待已隐藏的窗口离开屏幕");
  waiting_.emplace_back(hidden_, std::move(then));
}

void HiddenWindows::look() {
  const int hidden = hidden_;
  // Our requests to hide reach the window system before the compositor is asked.
  QGuiApplication::sync();
  // With nothing to keep clear, the compositor's marker stands at the desktop's corner, and is
  // waited for until it is gone again: a capture that follows must not find it either.
  tasks_.run([] { return platform::wait_for_compositor({}); },
             [this, hidden](const Result<>& seen) { seen_gone(hidden, seen); });
}

void HiddenWindows::seen_gone(int hidden, const Result<>& seen) {
  if (!seen) log::warn("[窗口] 未见隐藏的窗口离开屏幕: {}", seen.error());
  seen_gone_ = hidden;
  std::vector<std::function<void()>> due;
  std::erase_if(waiting_, [&](auto& waiter) {
    if (waiter.first > hidden) return false;
    due.push_back(std::move(waiter.second));
    return true;
  });
  looking_ = hidden_ > hidden;
  if (looking_) look();
  for (const auto& then : due) then();
}

}  // namespace korvo
