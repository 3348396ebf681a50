#pragma once

#include <functional>
#include <memory>

#include "features/shortcuts/registry.h"
#include "windows/context.h"

namespace korvo::shortcuts {

// The six system-wide shortcuts, and the window in which they are set.
class Shortcuts {
 public:
  Shortcuts(Context& context, std::function<void(Shortcut)> on_press);

  void register_global_shortcuts();

  // At start-up: points the user to the settings if the screenshot shortcut met a conflict, until
  // they have opened them.
  void init_conflict_tip();

  void add_commands(Commands& commands);

 private:
  void settings_opened();

  Context& context_;
  std::unique_ptr<platform::HotKeys> hot_keys_;
  Registry registry_;
};

}  // namespace korvo::shortcuts
