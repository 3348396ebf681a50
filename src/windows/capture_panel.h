#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/store.h"
#include "base/tasks.h"
#include "platform/monitor_layout.h"
#include "windows/windows.h"

namespace korvo {

// A window over the whole virtual desktop on which the user chooses a region. It is built once,
// hidden, so that a capture only has to fill and show it.
class CapturePanel {
 public:
  // `type` is the pages' name for the panel, and begins the names of its commands and events.
  // A panel that need not open at once (`Waits::kShrunk`) is kept a pixel large while hidden: the
  // engine holds a picture of every view's size, also of a hidden one.
  enum class Waits { kFullSize, kShrunk };
  CapturePanel(std::string type, WindowKind kind, Waits waits, Windows& windows, Store& store,
               Tasks& tasks);

  const std::string& type() const { return type_; }
  Window& window() const { return *windows_.find(kind_); }

  // Whether the page is ready for a capture.
  bool is_loaded() const { return loaded_; }
  // False also while it is on its way out.
  bool is_visible() const { return !hiding_ && window().is_visible(); }

  void build(const platform::MonitorLayout& layout);

  // Fits the panel to the monitors as they are now.
  void cover(const platform::MonitorLayout& layout);

  // Shows and focuses it, and takes the focus again a moment later.
  void show_fullscreen_panel();

  // Clears and hides it, and brings back a main window that was hidden for the capture.
  void hide_fullscreen_panel(bool may_show_main = true);

  // For a capture that ends before the panel was shown.
  void restore_main_window(bool may_show_main = true);

  // Runs after each `hide_fullscreen_panel`.
  void on_hidden(std::function<void()> handler);

  // Runs `then` once a panel that is being hidden has left the screen, or at once. Also when the
  // panel is shown again instead, so `then` must look again at what it depends on.
  void when_hidden(std::function<void()> then);

  // Starts over with a fresh page.
  void reload();

  // "<type>_panel_loaded_event" and "drawn_<type>_event".
  void add_commands(Commands& commands, WindowRegistry& registry);

 private:
  PhysicalRect hidden_bounds(PhysicalRect covered) const;
  void hide_once_emptied();
  void leave_screen(int hiding);
  void end_hiding();

  std::string type_;
  WindowKind kind_;
  Waits waits_;
  Windows& windows_;
  Store& store_;
  Tasks& tasks_;
  bool loaded_ = false;
  std::vector<std::function<void()>> hidden_handlers_;
  // Whether the window is still on the screen after `hide_fullscreen_panel`, and how many hidings
  // have begun, so that a late end of one that was called off changes nothing.
  bool hiding_ = false;
  int hidings_ = 0;
  std::vector<std::function<void()>> waiting_;
};

struct CapturePanels {
  CapturePanel screenshot;
  CapturePanel recording;
  CapturePanel scroll;

  CapturePanels(Windows& windows, Store& store, Tasks& tasks);

  std::vector<CapturePanel*> all() { return {&screenshot, &recording, &scroll}; }

  // Runs `then` once none of them is leaving the screen.
  void when_hidden(std::function<void()> then);

  // Null for any other window.
  CapturePanel* of(const Window& window);

  void add_commands(Commands& commands, WindowRegistry& registry);
};

}  // namespace korvo
