#include "shell/lifetime.h"

#include <QCoreApplication>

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

void Lifetime::add_commands(Commands& commands) {
  commands.sync("exit_app", {}, [this] { exit(); });
  commands.sync("process.exit", {}, [this] { exit(); });
  commands.sync("process.restart", {}, [this] { restart(); });
  // For a page's start-up work that must not run again when the page is reloaded.
  commands.sync("process.claim_once", {"task"},
                [this](std::string task) { return claimed_tasks_.insert(task).second; });
}

}  // namespace korvo
