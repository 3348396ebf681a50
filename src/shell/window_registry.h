#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/tasks.h"
#include "shell/hidden_windows.h"
#include "shell/window.h"

class QWebEngineProfile;

namespace korvo {

class Commands;

// The open windows by label, and the events between them and the back end. Main thread only.
class WindowRegistry {
 public:
  WindowRegistry(QWebEngineProfile& profile, const Commands& commands, platform::Display& display,
                 Tasks& tasks);
  ~WindowRegistry();

  // Builds a hidden window. When the label is taken, that window is returned instead.
  Window& open(WindowOptions options);

  // Null when there is none.
  Window* find(std::string_view label) const;
  // For chaining: never null, and a failure when there is none.
  Result<Window*> require(std::string_view label) const;
  std::vector<Window*> all() const;
  std::vector<Window*> with_prefix(std::string_view prefix) const;

  // An event for a window that does not exist, or does not listen, is dropped.
  void emit_to(const std::string& label, const std::string& event);
  void emit_to(const std::string& label, const std::string& event, const Json& payload);
  void emit_all(const std::string& event);
  void emit_all(const std::string& event, const Json& payload);

  // An event that a page emitted: for the other pages, and for the sender's `once` handlers.
  void emit_from(Window& sender, const std::string& event, const Json& payload,
                 const std::optional<std::string>& target);

  // What pages find as `korvo.info` from their next load on.
  void set_page_info(const Json& info);

  // Asked before a window closes; false keeps it.
  void set_close_policy(std::function<bool(Window&)> may_close);

  // Runs when the process that ran a window's page has died.
  void on_page_crashed(Window::Handler handler);

  // Those that were hidden, until the screen no longer shows them.
  HiddenWindows& hidden() { return hidden_; }

 private:
  friend class Window;

  void request_close(Window& window);
  void run_once_handlers(Window& window, const std::string& event);
  void report_crash(Window& window, int exit_code);
  void deliver(const std::string& event, const Json& payload,
               const std::optional<std::string>& target);

  QWebEngineProfile& profile_;
  const Commands& commands_;
  platform::Display& display_;
  Tasks& tasks_;
  HiddenWindows hidden_;
  std::unique_ptr<Json> page_info_;
  std::function<bool(Window&)> may_close_;
  std::vector<Window::Handler> crash_handlers_;
  std::map<std::string, std::unique_ptr<Window>, std::less<>> windows_;
  std::vector<std::unique_ptr<Window>> closed_;
  int windows_built_ = 0;
};

}  // namespace korvo
