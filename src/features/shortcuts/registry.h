#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/store.h"
#include "features/shortcuts/shortcut_table.h"
#include "platform/hot_keys.h"

namespace korvo::shortcuts {

// Keeps the system's hot keys in step with the settings, and the settings with what the system
// granted.
class Registry {
 public:
  Registry(Store& store, platform::HotKeys& hot_keys, std::function<void(Shortcut)> on_press);

  // Each shortcut gets its stored combination, or else the first of its suggestions that is free.
  void register_all();
  void unregister(Shortcut id);
  void unregister_all();

  // Whether the system would grant the combination, or has granted it to us.
  bool is_available(std::string_view combination);

 private:
  bool take(Shortcut id, std::string_view combination);
  std::string fall_back(const ShortcutRow& row, std::vector<std::string>& refused);
  void record(const ShortcutRow& row, const std::string& combination,
              std::vector<std::string> refused);
  bool holds(const platform::HotKey& hot_key) const;

  Store& store_;
  platform::HotKeys& hot_keys_;
  std::function<void(Shortcut)> on_press_;
  std::map<Shortcut, platform::HotKey> held_;
};

}  // namespace korvo::shortcuts
