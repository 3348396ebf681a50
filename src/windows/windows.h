#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/store.h"
#include "shell/window_registry.h"
#include "windows/window_table.h"

namespace korvo {

class Commands;

// What a builder knows better than the table.
struct WindowRequest {
  // By default the table's, with the time appended to a prefix.
  std::string label;
  std::optional<LogicalSize> size;
  std::optional<PhysicalPoint> position;
  // Instead of size and position.
  std::optional<PhysicalRect> bounds;
  // A capture panel that must never cover the new window.
  const Window* above = nullptr;
};

// Builds the windows of the table, and acts on them by label.
class Windows {
 public:
  Windows(WindowRegistry& registry, platform::Display& display, const Store& store);

  // The page only starts loading once the caller is back in the event loop, so handlers added
  // right after this miss nothing. A label that is taken gives that window: as it is when the
  // label was the caller's own, else placed anew.
  Window& build(WindowKind kind, WindowRequest request = {});

  // Runs after each build of that kind, whoever asked for it.
  void on_built(WindowKind kind, Window::Handler handler);
  // Runs when `create_window` shows again a window of that kind that was open already.
  void on_reopened(WindowKind kind, Window::Handler handler);

  // Those that were hidden, until the screen no longer shows them.
  HiddenWindows& hidden() { return registry_.hidden(); }

  // Null when there is none.
  Window* find(WindowKind kind) const;
  Window* find(std::string_view label) const { return registry_.find(label); }

  // Shows and focuses any window that is open, or opens one that the table lets pages open.
  void create_window(const std::string& label);
  // Shows and focuses the window of that kind, opening it if need be.
  void create_window(WindowKind kind);

  // As the registry's `emit_to`, for the window of a kind that has one: pages that listen to every
  // window hear it too.
  void emit_to(WindowKind kind, const std::string& event);
  void emit_to(WindowKind kind, const std::string& event, const Json& payload);

  // Shows and focuses.
  Result<> show_window(const std::string& label);

  // A window that does not exist counts as closed.
  void close_panel(const std::string& label);

  void refresh_pin_window(const std::string& label);

  void add_commands(Commands& commands);

 private:
  void reopen(Window& window);
  Result<> hide_panel(const std::string& label);
  platform::Monitor monitor_for(const WindowRow& row, const WindowRequest& request) const;

  WindowRegistry& registry_;
  platform::Display& display_;
  const Store& store_;
  std::multimap<WindowKind, Window::Handler> built_handlers_;
  std::multimap<WindowKind, Window::Handler> reopened_handlers_;
};

}  // namespace korvo
