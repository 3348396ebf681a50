#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace korvo {

// Runs the event loop until `done` holds. False when it never does.
template <class Condition>
[[nodiscard]] bool run_until(Condition done) {
  const QDeadlineTimer deadline(std::chrono::seconds(30));
  QTimer wake_up;
  wake_up.start(5);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

}  // namespace korvo
