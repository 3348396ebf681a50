#include "shell/window_registry.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "shell/page.h"

namespace korvo {

WindowRegistry::WindowRegistry(QWebEngineProfile& profile, const Commands& commands,
                               platform::Display& display, Tasks& tasks)
    : profile_(profile),
      commands_(commands),
      display_(display),
      tasks_(tasks),
      hidden_(tasks),
      page_info_(std::make_unique<Json>()) {}

WindowRegistry::~WindowRegistry() {
  // Emptied first: a window that loses the focus as it goes still emits an event.
  const auto windows = std::exchange(windows_, {});
}

Window& WindowRegistry::open(WindowOptions options) {
  if (Window* existing = find(options.label)) return *existing;
  auto created = std::make_unique<Window>(*this, std::move(options));
  Window& window = *created;
  windows_.emplace(window.label(), std::move(created));
  return window;
}

Window* WindowRegistry::find(std::string_view label) const {
  const auto entry = windows_.find(label);
  return entry != windows_.end() ? entry->second.get() : nullptr;
}

Result<Window*> WindowRegistry::require(std::string_view label) const {
  if (Window* window = find(label)) return window;
  return fail("未找到{}窗口", label);
}

std::vector<Window*> WindowRegistry::all() const {
  return with_prefix("");
}

std::vector<Window*> WindowRegistry::with_prefix(std::string_view prefix) const {
  std::vector<Window*> found;
  for (const auto& [label, window] : windows_) {
    if (label.starts_with(prefix)) found.push_back(window.get());
  }
  return found;
}

void WindowRegistry::emit_to(const std::string& label, const std::string& event) {
  deliver(event, nullptr, label);
}

void WindowRegistry::emit_to(const std::string& label, const std::string& event,
                             const Json& payload) {
  deliver(event, payload, label);
}

void WindowRegistry::emit_all(const std::string& event) {
  deliver(event, nullptr, std::nullopt);
}

void WindowRegistry::emit_all(const std::string& event, const Json& payload) {
  deliver(event, payload, std::nullopt);
}

void WindowRegistry::emit_from(Window& sender, const std::string& event, const Json& payload,
                               const std::optional<std::string>& target) {
  deliver(event, payload, target);
  // A handler that waits again from within, as for the page's next load, waits for the next one.
  const std::string label = sender.label();
  run_once_handlers(sender, event);
  if (Window* still = find(label)) still->announced_.insert(event);
}

void WindowRegistry::run_once_handlers(Window& window, const std::string& event) {
  std::vector<Window::Handler> due;
  while (auto entry = window.once_handlers_.extract(event))
    due.push_back(std::move(entry.mapped()));
  for (const auto& handler : due) handler(window);
}

void WindowRegistry::set_page_info(const Json& info) {
  *page_info_ = info;
  for (Window* window : all()) window->page().set_info(info);
}

void WindowRegistry::set_close_policy(std::function<bool(Window&)> may_close) {
  may_close_ = std::move(may_close);
}

void WindowRegistry::on_page_crashed(Window::Handler handler) {
  crash_handlers_.push_back(std::move(handler));
}

void WindowRegistry::request_close(Window& window) {
  if (find(window.label()) != &window || (may_close_ && !may_close_(window))) return;
  window.hide();
  // The label is free at once, but the window goes later: its own page may be the caller.
  closed_.push_back(std::move(windows_.extract(window.label()).mapped()));
  tasks_.post([this] { const auto closed = std::exchange(closed_, {}); });
  window.closed_.request_stop();
  for (const auto& handler : std::exchange(window.closed_handlers_, {})) handler();
}

void WindowRegistry::report_crash(Window& window, int exit_code) {
  log::error("The page of {} died with code {}", window.label(), exit_code);
  for (const auto& handler : crash_handlers_) handler(window);
}

void WindowRegistry::deliver(const std::string& event, const Json& payload,
                             const std::optional<std::string>& target) {
  for (Window* window : all()) window->page().deliver(event, payload, target);
}

}  // namespace korvo
