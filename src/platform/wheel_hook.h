#pragma once

#include <functional>
#include <memory>

#include "base/geometry.h"
#include "base/result.h"

namespace korvo::platform {

// A tilt to the right counts as up, one to the left as down.
enum class WheelDirection { kUp, kDown };

struct WheelEvent {
  WheelDirection direction;
  PhysicalPoint pointer;
};

enum class WheelVerdict {
  kPass,
  kSwallow,
  kReplace,  // the window gets exactly one vertical notch in the event's direction instead
};

// Runs on the hook's own thread while the whole desktop's pointer waits: it must answer at once.
using WheelFilter = std::function<WheelVerdict(const WheelEvent&)>;

// Shows every turn of the wheel to a filter before any window gets it, for as long as it lives.
class WheelHook {
 public:
  virtual ~WheelHook() = default;

  // Turns the wheel over the window under the pointer. Any thread may call it.
  virtual void send_notch(WheelDirection direction) = 0;
};

Result<std::unique_ptr<WheelHook>> make_wheel_hook(WheelFilter filter);

}  // namespace korvo::platform
