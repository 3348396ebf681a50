#pragma once

#include <QObject>
#include <memory>
#include <set>
#include <string>

#include "shell/commands.h"
#include "shell/page_info.h"
#include "shell/web_engine.h"
#include "windows/context.h"

namespace korvo {

struct AppState;

// Owns the shell, the windows and the features, and ties them together.
class Application {
 public:
  Application(WebEngine& engine, platform::Display& display, const Folders& folders);
  ~Application();

  // At login the main window stays hidden.
  void setup_app(bool started_at_login);

  Lifetime& lifetime() { return lifetime_; }

 private:
  void add_commands();
  void remove_unfinished_writes() const;
  void setup_fullscreen_panels();
  void setup_main_window_visibility(bool started_at_login);
  bool may_close(Window& window);
  void recover_from_crash(Window& window);

  Deployment deployment_;
  Tasks tasks_;
  Store store_;
  Lifetime lifetime_;
  FileScope file_scope_;
  std::unique_ptr<Clipboard> clipboard_;
  // Gone before `tasks_`, whose workers it uses.
  std::unique_ptr<QObject> file_handler_;
  Commands commands_;
  WindowRegistry registry_;
  PageInfo page_info_;
  Windows windows_;
  CapturePanels panels_;
  std::unique_ptr<Messages> messages_;
  Context context_;
  std::unique_ptr<AppState> state_;
  std::set<std::string> reloaded_editors_;
};

}  // namespace korvo
