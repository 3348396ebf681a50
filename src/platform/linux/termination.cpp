#include "platform/termination.h"

#include <QSocketNotifier>
#include <csignal>

#include <sys/eventfd.h>
#include <unistd.h>

namespace korvo::platform {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler can be given no state of its own.
volatile std::sig_atomic_t wake_up_descriptor = -1;

class SignalWatch final : public TerminationWatch {
 public:
  explicit SignalWatch(std::function<void()> on_request)
      : notifier_(::eventfd(0, EFD_CLOEXEC), QSocketNotifier::Read) {
    wake_up_descriptor = static_cast<int>(notifier_.socket());
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this, on_request] {
      notifier_.setEnabled(false);
      on_request();
    });
    for (const int number : kSignals) {
      std::signal(number, [](int) { ::eventfd_write(wake_up_descriptor, 1); });
    }
  }

  ~SignalWatch() override {
    for (const int number : kSignals) std::signal(number, SIG_DFL);
    notifier_.setEnabled(false);
    ::close(wake_up_descriptor);
  }

 private:
  QSocketNotifier notifier_;
};

}  // namespace

std::unique_ptr<TerminationWatch> make_termination_watch(std::function<void()> on_request) {
  return std::make_unique<SignalWatch>(std::move(on_request));
}

}  // namespace korvo::platform
