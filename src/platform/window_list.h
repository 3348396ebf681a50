#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/result.h"
#include "platform/display.h"

namespace korvo::platform {

struct DesktopWindow {
  WindowId id = 0;
  std::string title;
  std::string application;
  PhysicalRect frame;   // what the user sees: with the title bar, without shadows
  PhysicalRect client;  // the area that the program itself draws
  int level = 0;        // 1 for the bottom-most window, higher is nearer the top
  bool active = false;
  bool own = false;  // belongs to this process
};

class WindowList {
 public:
  virtual ~WindowList() = default;

  // The top-level windows on screen, top-most first, the wallpaper's window left out.
  // Any thread may call it.
  virtual Result<std::vector<DesktopWindow>> visible_windows() const = 0;
};

std::unique_ptr<WindowList> make_window_list();

}  // namespace korvo::platform
