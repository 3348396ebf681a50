#include "base/tasks.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>
#include <mutex>
#include <queue>
#include <utility>

#include "base/log.h"

namespace korvo {
namespace {

// Workers mostly wait (for ffmpeg, the network, the disk), so cores are not the limit.
constexpr int kMaxWorkers = 32;

}  // namespace

// Jobs on their way to another thread. Qt only wakes that thread, once for each job: its own
// queues would serve as well, but ThreadSanitizer cannot see their locks.
class Tasks::Queue final : public QObject, public QRunnable {
 public:
  Queue() { setAutoDelete(false); }
  // The pool's wait for its workers is hidden from ThreadSanitizer too; taking the lock once orders
  // the last worker's pop before the queue goes.
  ~Queue() override { const std::lock_guard lock(mutex_); }

  void push(Job job) {
    const std::lock_guard lock(mutex_);
    jobs_.push(std::move(job));
  }

  void run() override {
    try {
      pop()();
    } catch (const std::exception& error) {
      log::error("A task failed: {}", error.what());
    }
  }

 private:
  void customEvent(QEvent*) override { run(); }

  Job pop() {
    const std::lock_guard lock(mutex_);
    Job job = std::move(jobs_.front());
    jobs_.pop();
    return job;
  }

  std::mutex mutex_;
  std::queue<Job> jobs_;
};

Tasks::Tasks()
    : for_main_thread_(std::make_unique<Queue>()),
      for_workers_(std::make_unique<Queue>()),
      workers_(std::make_unique<QThreadPool>()) {
  workers_->setMaxThreadCount(kMaxWorkers);
}

Tasks::~Tasks() {
  shut_down();
}

void Tasks::run(Job work) {
  for_workers_->push(std::move(work));
  workers_->start(for_workers_.get());
}

struct Tasks::Sequence::Line {
  std::mutex mutex;
  std::queue<Job> jobs;
  bool running = false;
};

Tasks::Sequence::Sequence(Tasks& tasks) : tasks_(tasks), line_(std::make_shared<Line>()) {}

void Tasks::Sequence::run(Job work) {
  {
    const std::lock_guard lock(line_->mutex);
    line_->jobs.push(std::move(work));
    if (std::exchange(line_->running, true)) return;
  }
  run_next(tasks_, line_);
}

void Tasks::Sequence::run_next(Tasks& tasks, const std::shared_ptr<Line>& line) {
  tasks.run([&tasks, line] {
    Job job;
    {
      const std::lock_guard lock(line->mutex);
      job = std::move(line->jobs.front());
      line->jobs.pop();
    }
    try {
      job();
    } catch (const std::exception& error) {
      log::error("A task failed: {}", error.what());
    }
    {
      const std::lock_guard lock(line->mutex);
      if (line->jobs.empty()) {
        line->running = false;
        return;
      }
    }
    run_next(tasks, line);
  });
}

void Tasks::post(Job job) {
  for_main_thread_->push([this, job = std::move(job)] {
    if (!stop_.stop_requested()) job();
  });
  QCoreApplication::postEvent(for_main_thread_.get(), new QEvent(QEvent::User));
}

void Tasks::after(std::chrono::milliseconds delay, Job job) {
  QTimer::singleShot(delay, Qt::PreciseTimer, for_main_thread_.get(),
                     [this, job = std::move(job)] { post(job); });
}

void Tasks::shut_down() {
  stop_.request_stop();
  workers_->waitForDone();
}

}  // namespace korvo
