#include "features/scroll/wheel_driver.h"

#include <chrono>

#include "base/log.h"

namespace korvo::scroll {
namespace {

using namespace std::chrono_literals;
using platform::WheelVerdict;

// Long enough for smooth scrolling to come to rest.
constexpr auto kSettleTime = 300ms;
constexpr auto kIdleTime = 50ms;

}  // namespace

WheelDriver::WheelDriver(platform::Display& display, PhysicalRect area, Step step)
    : display_(display), area_(area), step_(std::move(step)) {}

Result<std::unique_ptr<WheelDriver>> WheelDriver::start(platform::Display& display,
                                                        const HookMaker& make_hook,
                                                        PhysicalRect area, Step step) {
  std::unique_ptr<WheelDriver> driver(new WheelDriver(display, area, std::move(step)));
  auto hook = make_hook(std::bind_front(&WheelDriver::on_wheel, driver.get()));
  if (!hook) return fail("安装鼠标钩子失败: {}", hook.error());
  log::console("鼠标钩子安装成功");

  driver->hook_ = std::move(*hook);
  driver->thread_ = std::jthread(std::bind_front(&WheelDriver::auto_scroll_loop, driver.get()));
  return driver;
}

WheelDriver::~WheelDriver() {
  if (!hook_) return;
  thread_ = {};
  hook_.reset();
  log::console("鼠标钩子已卸载");
}

void WheelDriver::set_auto_scroll_paused(bool paused) {
  const std::scoped_lock lock(mutex_);
  paused_ = paused;
}

WheelVerdict WheelDriver::on_wheel(const platform::WheelEvent& event) {
  const std::scoped_lock lock(mutex_);
  const bool busy = std::exchange(step_pending_, true);
  woken_.notify_one();
  // Elsewhere the wheel is the user's. It may still move the area's window, hence the step.
  if (!area_.contains(event.pointer)) return WheelVerdict::kPass;
  if (busy) return WheelVerdict::kSwallow;
  return paused_ ? WheelVerdict::kReplace : WheelVerdict::kPass;
}

// Outside the area a notch could roll up a window or switch the workspace.
bool WheelDriver::pointer_in_area() {
  const auto pointer = display_.cursor_position();
  return pointer && area_.contains(*pointer);
}

void WheelDriver::auto_scroll_loop(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    const bool may_scroll = pointer_in_area();
    std::unique_lock lock(mutex_);
    const bool own_notch = may_scroll && !paused_ && !std::exchange(step_pending_, true);
    if (!woken_.wait_for(lock, stop, kIdleTime, [this] { return step_pending_; })) continue;
    lock.unlock();

    if (own_notch) hook_->send_notch(platform::WheelDirection::kDown);
    lock.lock();
    woken_.wait_for(lock, stop, kSettleTime, [] { return false; });
    lock.unlock();

    const bool go_on = stop.stop_requested() || step_();
    lock.lock();
    step_pending_ = false;
    paused_ = paused_ || !go_on;
  }
}

}  // namespace korvo::scroll
