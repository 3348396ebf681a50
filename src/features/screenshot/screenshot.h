#pragma once

#include <memory>
#include <string>

#include "features/screenshot/desktop_capture.h"
#include "features/screenshot/frozen_desktop.h"
#include "platform/cover.h"
#include "platform/window_list.h"

namespace korvo {
class Commands;
struct Context;
}  // namespace korvo

namespace korvo::screenshot {

// Starts a region screenshot: freezes the desktop and shows it in the panel.
class Screenshot {
 public:
  explicit Screenshot(Context& context);

  // `from` tells the page what the selection is for: "screenshot", or the name of an AI action.
  void open(const std::string& from = "screenshot");

  const DesktopCapture& current_capture() const { return frozen_.current(); }

  void add_commands(Commands& commands);

 private:
  struct Shot;

  bool is_panel_up() const;
  void capture(const platform::MonitorLayout& layout, const std::string& from);
  void show(Shot shot, const platform::MonitorLayout& layout, const std::string& from);

  Context& context_;
  Screen screen_ = platform::make_screen_capture();
  std::unique_ptr<platform::WindowList> window_list_ = platform::make_window_list();
  FrozenDesktop frozen_;
  bool in_progress_ = false;
  // The name under which the panel's page loads the capture, while it is shown.
  std::string pixels_name_;
  // Up from the capture until the panel's page shows the same.
  std::shared_ptr<platform::Cover> cover_;
};

}  // namespace korvo::screenshot
