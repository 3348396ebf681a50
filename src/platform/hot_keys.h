#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace korvo::platform {

struct HotKey {
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  bool super = false;
  // A page's key code without "Key" or "Digit": "A", "1", "F5", "Space".
  std::string key;

  // Reads "Ctrl+Alt+A", with the modifiers in any order.
  static std::optional<HotKey> parse(std::string_view text);

  bool operator==(const HotKey&) const = default;
};

// Key combinations that reach us whichever program has the focus. Main thread only.
class HotKeys {
 public:
  virtual ~HotKeys() = default;

  // Fails when the keyboard has no such key, or when another program or we already hold it.
  virtual Result<> grab(const HotKey& hot_key, std::function<void()> on_press) = 0;
  virtual void release(const HotKey& hot_key) = 0;
};

std::unique_ptr<HotKeys> make_hot_keys();

}  // namespace korvo::platform
