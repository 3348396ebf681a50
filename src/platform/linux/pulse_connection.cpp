#include "platform/linux/pulse_connection.h"

namespace korvo::platform {
namespace {

constexpr std::chrono::seconds kAnswerLimit{5};

}  // namespace

PulseConnection::PulseConnection()
    : loop_(pa_mainloop_new()), context_(pa_context_new(pa_mainloop_get_api(loop_), "Korvo")) {}

PulseConnection::~PulseConnection() {
  pa_context_disconnect(context_);
  pa_context_unref(context_);
  pa_mainloop_free(loop_);
}

Result<std::unique_ptr<PulseConnection>> PulseConnection::open() {
  std::unique_ptr<PulseConnection> connection(new PulseConnection);
  pa_context* context = connection->context_;
  if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
    return fail(connection->last_error());
  }
  return connection->await([&] { return pa_context_get_state(context) == PA_CONTEXT_READY; })
      .map([&] { return std::move(connection); });
}

std::string PulseConnection::last_error() const {
  return pa_strerror(pa_context_errno(context_));
}

Result<bool> PulseConnection::poll_until(const std::function<bool()>& done,
                                         std::chrono::milliseconds limit) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + limit;
  for (;;) {
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) return fail(last_error());
    if (done()) return true;
    const auto left = duration_cast<microseconds>(deadline - steady_clock::now());
    if (left.count() <= 0) return false;
    if (pa_mainloop_prepare(loop_, static_cast<int>(left.count())) < 0 ||
        pa_mainloop_poll(loop_) < 0 || pa_mainloop_dispatch(loop_) < 0) {
      return fail("the sound server's event loop failed");
    }
  }
}

Result<> PulseConnection::await(const std::function<bool()>& done) {
  return poll_until(done, kAnswerLimit).and_then([](bool in_time) -> Result<> {
    if (!in_time) return fail("the sound server does not answer");
    return {};
  });
}

Result<> PulseConnection::await(pa_operation* request) {
  if (!request) return fail(last_error());
  auto answered = await([&] { return pa_operation_get_state(request) != PA_OPERATION_RUNNING; });
  // A late answer must not reach the caller's dead variables.
  if (!answered) pa_operation_cancel(request);
  pa_operation_unref(request);
  return answered;
}

}  // namespace korvo::platform
