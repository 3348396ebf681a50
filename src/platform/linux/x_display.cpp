#include <algorithm>
#include <charconv>

#include <xcb/randr.h>

#include "platform/display.h"
#include "platform/linux/x_connection.h"
#include "platform/monitor_layout.h"

namespace korvo::platform {
namespace {

// A global shortcut gives us no user timestamp, and window managers take an application's request
// without one for focus stealing. A pager's request is always the user's.
constexpr std::uint32_t kFromPager = 2;

// X11 has one scale for all monitors, which desktops announce as a font resolution.
double scale_from_resources(std::string_view resources) {
  constexpr std::string_view kKey = "Xft.dpi:";
  constexpr double kUnscaledDpi = 96;
  const auto key = resources.find(kKey);
  const auto digits =
      key == resources.npos ? key : resources.find_first_not_of(" \t", key + kKey.size());
  double dpi = kUnscaledDpi;
  if (digits != resources.npos) {
    std::from_chars(resources.data() + digits, resources.data() + resources.size(), dpi);
  }
  return dpi > kUnscaledDpi ? std::min(dpi / kUnscaledDpi, 5.0) : 1.0;
}

// The usual way to enlarge one Qt application.
double scale_from_environment() {
  const char* value = std::getenv("QT_SCALE_FACTOR");
  const std::string_view text = value ? value : "";
  double scale = 1.0;
  std::from_chars(text.begin(), text.end(), scale);
  return scale >= 1.0 && scale <= 4.0 ? scale : 1.0;
}

class XDisplay final : public Display {
 public:
  explicit XDisplay(XConnection x) : x_(std::move(x)) {}

  Result<std::vector<Monitor>> monitors() override {
    const auto reply =
        x_.ask(xcb_randr_get_monitors, xcb_randr_get_monitors_reply, x_.root(), true);
    if (!reply) return fail("the X server does not list its monitors");

    const double scale =
        user_scale_ * scale_from_resources(x_.property(x_.root(), XCB_ATOM_RESOURCE_MANAGER));
    std::vector<Monitor> monitors;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem > 0;
         xcb_randr_monitor_info_next(&it)) {
      const auto& info = *it.data;
      monitors.push_back({.name = atom_name(info.name),
                          .bounds = {info.x, info.y, info.width, info.height},
                          .scale_factor = scale,
                          .primary = info.primary != 0});
    }
    // RandR does not insist on a primary monitor.
    if (!monitors.empty() && std::ranges::none_of(monitors, &Monitor::primary)) {
      monitors.front().primary = true;
    }
    return monitors;
  }

  Result<PhysicalPoint> cursor_position() override {
    const auto pointer = x_.ask(xcb_query_pointer, xcb_query_pointer_reply, x_.root());
    if (!pointer) return fail("the X server does not report the pointer");
    return PhysicalPoint{pointer->root_x, pointer->root_y};
  }

  bool has_compositor() override {
    const auto selection = x_.atom(fmt::format("_NET_WM_CM_S{}", x_.screen_number()));
    const auto reply = x_.ask(xcb_get_selection_owner, xcb_get_selection_owner_reply, selection);
    return reply && reply->owner != XCB_NONE;
  }

  void activate(WindowId window) override {
    ask_window_manager(window, "_NET_ACTIVE_WINDOW", {.data32 = {kFromPager, XCB_CURRENT_TIME}});
  }

  void span_desktop(WindowId window) override {
    const auto all = monitors();
    const auto corner = x_.ask(xcb_translate_coordinates, xcb_translate_coordinates_reply,
                               static_cast<xcb_window_t>(window), x_.root(), 0, 0);
    if (!all || all->empty() || !corner) return;
    if (PhysicalPoint{corner->dst_x, corner->dst_y} == MonitorLayout::of(*all).bounds.origin())
      return;

    const auto outermost = [&](auto distance) {
      return static_cast<std::uint32_t>(std::ranges::max_element(*all, {}, distance) -
                                        all->begin());
    };
    const auto top = outermost([](const Monitor& each) { return -each.bounds.y; });
    const auto bottom = outermost([](const Monitor& each) { return each.bounds.bottom(); });
    const auto left = outermost([](const Monitor& each) { return -each.bounds.x; });
    const auto right = outermost([](const Monitor& each) { return each.bounds.right(); });
    ask_window_manager(window, "_NET_WM_FULLSCREEN_MONITORS",
                       {.data32 = {top, bottom, left, right, kFromPager}});

    constexpr std::uint32_t kAdd = 1;
    ask_window_manager(window, "_NET_WM_STATE",
                       {.data32 = {kAdd, x_.atom("_NET_WM_STATE_FULLSCREEN"), 0, kFromPager}});
  }

 private:
  void ask_window_manager(WindowId window, std::string_view message,
                          xcb_client_message_data_t data) {
    const xcb_client_message_event_t request{
        .response_type = XCB_CLIENT_MESSAGE,
        .format = 32,
        .window = static_cast<xcb_window_t>(window),
        .type = x_.atom(message),
        .data = data,
    };
    x_.succeeded(xcb_send_event_checked(
        x_.get(), false, x_.root(),
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&request)));
  }

  std::string atom_name(xcb_atom_t atom) const {
    const auto reply = x_.ask(xcb_get_atom_name, xcb_get_atom_name_reply, atom);
    if (!reply) return {};
    return {xcb_get_atom_name_name(reply.get()), reply->name_len};
  }

  XConnection x_;
  const double user_scale_ = scale_from_environment();
};

}  // namespace

Result<std::unique_ptr<Display>> make_display() {
  return XConnection::open().map([](XConnection x) -> std::unique_ptr<Display> {
    return std::make_unique<XDisplay>(std::move(x));
  });
}

}  // namespace korvo::platform
