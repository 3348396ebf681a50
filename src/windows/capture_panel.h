#pragma once

#include <chrono>
#include <functional>
#include <memory>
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
  // The moment the screen was seen to show what was waited for.
  using OffScreen = std::function<void(std::chrono::system_clock::time_point seen_at)>;

  // `type` is the pages' name for the panel, and begins the names of its commands and events.
  // A panel that need not open at once is kept a pixel large while hidden: the engine holds a
  // picture of every view's size, also of a hidden one.
  enum class HiddenSize { kFull, kOnePixel };
  CapturePanel(std::string type, WindowKind kind, HiddenSize hidden_size, Windows& windows,
               Store& store, Tasks& tasks);

  const std::string& type() const { return type_; }
  Window& window() const { return *windows_.find(kind_); }

  // Whether the page is ready for a capture.
  bool is_loaded() const { return loaded_; }
  // Whether it is shown for a capture: not while it leaves the screen, unless it stepped aside.
  bool is_open() const { return stepped_aside_ || (!leaving_ && window().is_visible()); }
  // Whether it was asked to hide and is still on the screen.
  bool is_leaving() const { return leaving_ != nullptr; }
  // Whether it left the screen for a capture that goes on.
  bool is_stepped_aside() const { return stepped_aside_; }

  void build(const platform::MonitorLayout& layout);

  // Fits the panel to the monitors as they are now.
  void cover(const platform::MonitorLayout& layout);

  // Shows and focuses it, and takes the focus again a moment later.
  void show_fullscreen_panel();

  // Clears it and has it leave the screen, and brings back a main window that was hidden for the
  // capture.
  void hide_fullscreen_panel(bool may_show_main = true);

  // Clears it and has it leave the screen while the capture goes on, as it still counts as open
  // until `hide_fullscreen_panel`. A compositor shades what lies beneath a window of ours, the
  // part that it leaves see-through included, with its shadow or as it dims an inactive window.
  void step_aside();

  // For a capture that ends before the panel was shown.
  void restore_main_window(bool may_show_main = true);

  // Runs at each `hide_fullscreen_panel`, as the panel begins to leave.
  void on_hide_requested(std::function<void()> handler);

  // Runs `then` once the screen shows nothing of the panel inside `area` (counted from the
  // desktop's corner): at once while it is hidden; once it is off the screen while it leaves; and
  // while it is open, once its page has drawn the area clear and the screen shows that. A panel
  // that is shown again while it leaves, or that keeps drawing in the area, lets `then` run all
  // the same, which must therefore look again at what it depends on.
  void when_off_screen(PhysicalRect area, OffScreen then);
  // Once the screen shows the page covering the whole panel, as a page of the frozen desktop does.
  void when_drawn_over(std::function<void()> then);

  // Starts over with a fresh page.
  void reload();

  // "<type>_panel_loaded_event" and "drawn_<type>_event".
  void add_commands(Commands& commands, WindowRegistry& registry);

 private:
  struct Leaving;

  PhysicalRect hidden_bounds(PhysicalRect covered) const;
  void leave();
  void go_off_screen(const std::shared_ptr<Leaving>& leaving);
  void end_leaving();

  std::string type_;
  WindowKind kind_;
  HiddenSize hidden_size_;
  Windows& windows_;
  Store& store_;
  Tasks& tasks_;
  bool loaded_ = false;
  bool stepped_aside_ = false;
  std::vector<std::function<void()>> hide_handlers_;
  // Set from the request to hide until the screen no longer shows the panel. The steps of a
  // leaving that was called off find another here, or none.
  std::shared_ptr<Leaving> leaving_;
};

struct CapturePanels {
  Windows& windows;
  CapturePanel screenshot;
  CapturePanel recording;
  CapturePanel scroll;

  CapturePanels(Windows& windows, Store& store, Tasks& tasks);

  std::vector<CapturePanel*> all() { return {&screenshot, &recording, &scroll}; }

  // Runs `then` once none of those that are leaving is still on the screen, nor any other window
  // that we hid.
  void when_left(std::function<void()> then);
  // Runs `then` once none of them shows anything inside `area` (see
  // `CapturePanel::when_off_screen`), nor any window that we hid.
  void when_off_screen(PhysicalRect area, CapturePanel::OffScreen then);

  // Null for any other window.
  CapturePanel* of(const Window& window);
  // By the pages' name; null for a name that is none of theirs.
  CapturePanel* of_type(const std::string& type);

  void add_commands(Commands& commands, WindowRegistry& registry);
};

}  // namespace korvo
