#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/display.h"
#include "platform/wheel_hook.h"

namespace korvo::scroll {

// Paces a run: one notch of the wheel, a wait for the content to settle, one capture step. The
// notches are its own, or the user's while it is paused. Destroying it gives the wheel back.
class WheelDriver {
 public:
  using HookMaker =
      std::function<Result<std::unique_ptr<platform::WheelHook>>(platform::WheelFilter)>;

  // `step` runs on the driver's thread. When it answers false, the driver pauses, and only the
  // user's notches go on.
  using Step = std::function<bool()>;
  static Result<std::unique_ptr<WheelDriver>> start(platform::Display& display,
                                                    const HookMaker& make_hook, PhysicalRect area,
                                                    Step step);
  ~WheelDriver();

  void set_auto_scroll_paused(bool paused);

 private:
  WheelDriver(platform::Display& display, PhysicalRect area, Step step);

  platform::WheelVerdict on_wheel(const platform::WheelEvent& event);
  void auto_scroll_loop(const std::stop_token& stop);
  bool pointer_in_area();

  platform::Display& display_;
  PhysicalRect area_;
  Step step_;

  std::mutex mutex_;
  std::condition_variable_any woken_;
  bool paused_ = false;
  bool step_pending_ = false;

  std::unique_ptr<platform::WheelHook> hook_;
  std::jthread thread_;
};

}  // namespace korvo::scroll
