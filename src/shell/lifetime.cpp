#include "shell/lifetime.h"

#include <QCoreApplication>

#include "base/encoding.h"
#include "shell/commands.h"

namespace korvo {

void Lifetime::exit() {
  // Not quit(): that first asks every window to close, and ours refuse.
  QCoreApplication::exit(0);
}

void Lifetime::restart() {
  restart_requested_ = true;
  exit();
}

void Lifetime::end_with_session() {
  session_ended_ = true;
  exit();
}

Result<bool> Lifetime::claim_once(const std::string& task) {
  // A digest stands for the task, so that a long name costs no more to keep than a short one.
  std::string digest = sha256_hex(task);
  if (claimed_tasks_.contains(digest)) return false;
  if (claimed_tasks_.size() >= kMaxClaimedTasks) {
    return fail("Cannot claim another task: {} have been claimed", claimed_tasks_.size());
  }
  claimed_tasks_.insert(std::move(digest));
  return true;
}

void Lifetime::add_commands(Commands& commands) {
  commands.sync("exit_app", {}, [this] { exit(); });
  commands.sync("process.exit", {}, [this] { exit(); });
  commands.sync("process.restart", {}, [this] { restart(); });
  // For a page's start-up work that must not run again when the page is reloaded.
  commands.sync("process.claim_once", {"task"},
                [this](const std::string& task) { return claim_once(task); });
}

}  // namespace korvo
