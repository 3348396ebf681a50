#pragma once

#include <memory>

#include "platform/login_item.h"
#include "windows/context.h"

namespace korvo::autostart {

// Marks a launch at login, which keeps the main window hidden.
inline constexpr char kArgument[] = "--autostart";

class AutoStart {
 public:
  explicit AutoStart(Context& context);

  // Makes the system follow the setting. Done at every start, since the executable may have moved.
  void init_auto_start();

  // Inverts what the system does now, which the user may also have changed from outside.
  void switch_auto_start();

  void add_commands(Commands& commands);

 private:
  Result<> apply(bool enabled);

  Context& context_;
  std::unique_ptr<platform::LoginItem> login_item_;
};

}  // namespace korvo::autostart
