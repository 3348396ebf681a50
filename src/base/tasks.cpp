#include "base/tasks.h"

#include <QThreadPool>
#include <QTimer>

#include "base/log.h"

namespace korvo {
namespace {

// Workers mostly wait (for ffmpeg, the network, the disk), so cores are not the limit.
constexpr int kMaxWorkers = 32;

void run_guarded(const Tasks::Job& job) {
  try {
    job();
  } catch (const std::exception& error) {
    log::error("A task failed: {}", error.what());
  }
}

}  // namespace

Tasks::Tasks()
    : main_thread_(std::make_unique<QObject>()), workers_(std::make_unique<QThreadPool>()) {
  workers_->setMaxThreadCount(kMaxWorkers);
}

Tasks::~Tasks() {
  shut_down();
}

void Tasks::run(Job work) {
  workers_->start([work = std::move(work)] { run_guarded(work); });
}

void Tasks::post(Job job) {
  QMetaObject::invokeMethod(main_thread_.get(), unless_stopped(std::move(job)),
                            Qt::QueuedConnection);
}

void Tasks::after(std::chrono::milliseconds delay, Job job) {
  QTimer::singleShot(delay, Qt::PreciseTimer, main_thread_.get(), unless_stopped(std::move(job)));
}

void Tasks::shut_down() {
  stop_.request_stop();
  workers_->waitForDone();
}

Tasks::Job Tasks::unless_stopped(Job job) const {
  return [this, job = std::move(job)] {
    if (!stop_.stop_requested()) run_guarded(job);
  };
}

}  // namespace korvo
