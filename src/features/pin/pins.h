#pragma once

#include <string>

#include "imaging/picture.h"

namespace korvo {
class Commands;
struct Context;
struct PathInScope;
}  // namespace korvo

namespace korvo::pin {

// A pin's page finds its file from the window's label.
std::string label_of(const Path& file);

// Pictures that float above all windows.
class Pins {
 public:
  explicit Pins(Context& context) : context_(context) {}

  // Opens a pin with the picture's corner at `place` on the desktop. It takes the name of the
  // gallery file at `auto_save_path`, if one is given, so that it shows later edits of that file.
  void pin_screenshot(imaging::Picture picture, PhysicalPoint place, const Path& auto_save_path,
                      Reply<> done);

  void add_commands(Commands& commands);

 private:
  void open_over(PhysicalRect selection, const Path& file);
  void show_pin_window(const std::string& label, const PathInScope& file, Reply<> reply);

  Context& context_;
};

}  // namespace korvo::pin
