#include "platform/wheel_hook.h"

#include <array>
#include <optional>
#include <thread>
#include <utility>

#include <sys/socket.h>
#include <xcb/xtest.h>

#include "platform/linux/x_connection.h"

namespace korvo::platform {
namespace {

// X reports each notch as a press and a release of one of these buttons.
constexpr xcb_button_t kWheelUp = 4;
constexpr xcb_button_t kWheelDown = 5;
constexpr xcb_button_t kTiltLeft = 6;
constexpr xcb_button_t kTiltRight = 7;
constexpr std::array kWheelButtons{kWheelUp, kWheelDown, kTiltLeft, kTiltRight};

// A synchronous grab freezes the pointer at a press until we replay the press or keep it.
xcb_void_cookie_t grab(const XConnection& x, xcb_button_t button) {
  return xcb_grab_button_checked(
      x.get(), false, x.root(), XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE,
      XCB_GRAB_MODE_SYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, button, XCB_MOD_MASK_ANY);
}

// The grabs belong to the connection, so the server lifts them and thaws the pointer however the
// hook or the whole process ends.
class XWheelHook final : public WheelHook {
 public:
  XWheelHook(XConnection x, WheelFilter filter)
      : x_(std::move(x)), filter_(std::move(filter)), thread_([this] { serve(); }) {}

  // Ending the connection is also what wakes the thread.
  ~XWheelHook() override { ::shutdown(xcb_get_file_descriptor(x_.get()), SHUT_RDWR); }

  void send_notch(WheelDirection direction) override {
    const xcb_button_t button = direction == WheelDirection::kUp ? kWheelUp : kWheelDown;
    // The server works through these in order, so our own notch finds no grab in its way.
    xcb_ungrab_button(x_.get(), button, x_.root(), XCB_MOD_MASK_ANY);
    for (const std::uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
      xcb_test_fake_input(x_.get(), type, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }
    xcb_discard_reply(x_.get(), grab(x_, button).sequence);
    xcb_flush(x_.get());
  }

 private:
  void serve() {
    while (const XReply<xcb_generic_event_t> event{xcb_wait_for_event(x_.get())}) {
      if (event->response_type == XCB_BUTTON_PRESS) {
        on_press(*reinterpret_cast<const xcb_button_press_event_t*>(event.get()));
      } else if (event->response_type == XCB_BUTTON_RELEASE && replacement_) {
        send_notch(*std::exchange(replacement_, std::nullopt));
      }
    }
  }

  void on_press(const xcb_button_press_event_t& press) {
    const bool up = press.detail == kWheelUp || press.detail == kTiltRight;
    const bool vertical = press.detail == kWheelUp || press.detail == kWheelDown;
    const auto direction = up ? WheelDirection::kUp : WheelDirection::kDown;
    const WheelVerdict verdict = filter_({direction, {press.root_x, press.root_y}});

    // A vertical press is exactly one notch already, and so its own replacement.
    const bool replay =
        verdict == WheelVerdict::kPass || (verdict == WheelVerdict::kReplace && vertical);
    if (!replay && verdict == WheelVerdict::kReplace) replacement_ = direction;
    xcb_allow_events(x_.get(), replay ? XCB_ALLOW_REPLAY_POINTER : XCB_ALLOW_ASYNC_POINTER,
                     XCB_CURRENT_TIME);
    xcb_flush(x_.get());
  }

  XConnection x_;
  WheelFilter filter_;
  // Held back until the release: before it, every pointer event still comes to us.
  std::optional<WheelDirection> replacement_;
  std::jthread thread_;
};

}  // namespace

Result<std::unique_ptr<WheelHook>> make_wheel_hook(WheelFilter filter) {
  auto x = XConnection::open();
  if (!x) return fail(x.error());
  const auto* xtest = xcb_get_extension_data(x->get(), &xcb_test_id);
  if (xtest == nullptr || !xtest->present) return fail("the X server lacks the XTEST extension");

  for (const xcb_button_t button : kWheelButtons) {
    if (!x->succeeded(grab(*x, button))) return fail("another program holds the mouse wheel");
  }
  return std::make_unique<XWheelHook>(std::move(*x), std::move(filter));
}

}  // namespace korvo::platform
