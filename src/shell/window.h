#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/json.h"
#include "platform/display.h"

class QWidget;

namespace korvo {

class Page;
class WindowRegistry;

// Every window is frameless and transparent; its page draws the frame.
struct WindowStyle {
  bool always_on_top = false;
  bool skip_taskbar = false;
  bool resizable = false;
  bool minimizable = false;
  bool takes_focus = true;
  // Lies over the whole desktop, and takes the pointer also where it is transparent.
  bool covers_desktop = false;
};

struct WindowEdges {
  bool top = false;
  bool bottom = false;
  bool left = false;
  bool right = false;
};

struct WindowOptions {
  std::string label;
  std::string route;
  std::string title;
  WindowStyle style;
  PhysicalRect bounds;
  double scale_factor = 1.0;
  // The pages of such windows share one renderer process; every other window's page has its own.
  bool shares_renderer = false;
  // A window whose page loads first, when it is loading as this one is built: in a shared renderer,
  // pages that load together paint later.
  std::string loads_after;
  // Whether its page may minimise it through the window services.
  bool minimized_by_its_page = false;
};

// A top-level window that shows one page. It belongs to the registry and can be closed at any
// time, so across turns of the event loop keep its label and look it up again. Main thread only.
class Window {
 public:
  using Handler = std::function<void(Window&)>;

  // Within what the window system and the engine can draw.
  static constexpr int kMaxSide = 16'384;
  // Of a role or a title. A request that is too long would end the connection to the display.
  static constexpr int kMaxNameLength = 1024;

  Window(WindowRegistry& registry, WindowOptions options);
  ~Window();

  const std::string& label() const { return label_; }

  void set_title(const std::string& title);

  void show();
  void hide();
  bool is_visible() const;
  // Also restores a minimised window. A hidden one stays hidden.
  void focus();
  void minimize();
  void unminimize();
  void toggle_maximize();
  // Asks the close policy, which may hide the window instead.
  void close();

  PhysicalRect bounds() const;
  void set_bounds(PhysicalRect bounds);
  void set_position(PhysicalPoint position);
  void set_size(PhysicalSize size);

  // Physical pixels per CSS pixel of the page.
  double scale_factor() const { return scale_factor_; }
  void set_scale_factor(double scale_factor);

  // Hands the pressed pointer to the window manager, to move the window or the given edges.
  void start_dragging(WindowEdges edges = {});

  // Call it before `show`. Being always on top is not enough: a window manager may take a window
  // that spans several monitors for a full-screen one, and give it a higher layer still.
  void keep_above(const Window& other);

  // Lets the pointer through to whatever lies beneath.
  void set_ignore_cursor_events(bool ignore);

  // Every key goes to this window, even one that another program or our own shortcuts hold, for
  // as long as it has the focus. False when the display refuses.
  bool grab_keyboard(bool grab);

  // Takes a rectangle, in the window's own coordinates, out of its shape. An empty one undoes it.
  void cut_out(PhysicalRect hole);

  // Sends an event to this window.
  void emit(const std::string& event);
  void emit(const std::string& event, const Json& payload);

  // Runs `handler` once this window's own page has emitted `event`: at once if it has since it
  // was loaded, else the first time it does; added by a handler of that event, the next time. A
  // window that is asked for again so serves its new caller as a new one would.
  void once(std::string event, Handler handler);

  // Runs when the window has been closed, by whatever route; not at exit.
  void on_closed(std::function<void()> handler);
  // Requested at the same moment, for work done on the window's behalf: it ends with the window.
  // At exit every child process is ended anyway.
  std::stop_token closed_token() const { return closed_.get_token(); }
  // Runs instead of `close` when the user asks the window manager to close the window, for a
  // window whose own close button does more than close it.
  void on_close_requested(std::function<void()> handler);

  // Loads the page afresh.
  void reload();

  // Calls `then` once the page has begun `count` more frames, after what it had drawn was handed
  // on. A page that is hidden, hung or gone never calls.
  void after_frames(int count, std::function<void()> then);

  platform::WindowId native_id() const;
  QWidget& widget() const;
  Page& page() const { return *page_; }

 private:
  friend class WindowRegistry;
  class View;

  WindowRegistry& registry_;
  std::string label_;
  std::string route_;
  std::string host_;
  std::string loads_after_;
  bool minimized_by_its_page_;
  WindowStyle style_;
  double scale_factor_;
  std::unique_ptr<View> view_;
  Page* page_ = nullptr;
  std::multimap<std::string, Handler> once_handlers_;
  // The events that the page has emitted since it was loaded.
  std::set<std::string> announced_;
  std::vector<std::function<void()>> closed_handlers_;
  std::stop_source closed_;
  std::function<void()> close_requested_handler_;
};

}  // namespace korvo
