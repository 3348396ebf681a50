#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

#include <unistd.h>

#include "platform/linux/x_connection.h"
#include "platform/linux/x_pixels.h"
#include "platform/window_list.h"

namespace korvo::platform {
namespace {

// Reads the window manager's hints (EWMH) for the length of one enumeration.
class Hints {
 public:
  explicit Hints(const XConnection& x) : x_(x) {}

  std::string text(xcb_window_t window, std::string_view name) {
    return x_.property(window, atom(name));
  }

  std::vector<std::uint32_t> numbers(xcb_window_t window, std::string_view name) {
    const std::string bytes = text(window, name);
    std::vector<std::uint32_t> values(bytes.size() / sizeof(std::uint32_t));
    if (!values.empty()) std::memcpy(values.data(), bytes.data(), values.size() * sizeof values[0]);
    return values;
  }

  bool holds(xcb_window_t window, std::string_view name, std::uint32_t value) {
    return std::ranges::count(numbers(window, name), value) > 0;
  }

  xcb_atom_t atom(std::string_view name) {
    const auto [entry, is_new] = atoms_.try_emplace(name);
    if (is_new) entry->second = x_.atom(name);
    return entry->second;
  }

 private:
  const XConnection& x_;
  std::map<std::string_view, xcb_atom_t> atoms_;
};

// Some window managers leave minimised windows and those of other workspaces mapped.
bool is_on_screen(const XConnection& x, Hints& hints, xcb_window_t window) {
  constexpr std::uint32_t kEveryWorkspace = 0xffffffff;
  const auto attributes = x.ask(xcb_get_window_attributes, xcb_get_window_attributes_reply, window);
  if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return false;
  if (hints.holds(window, "_NET_WM_STATE", hints.atom("_NET_WM_STATE_HIDDEN"))) return false;
  const auto workspace = hints.numbers(window, "_NET_WM_DESKTOP");
  return workspace.empty() || workspace[0] == kEveryWorkspace ||
         hints.holds(x.root(), "_NET_CURRENT_DESKTOP", workspace[0]);
}

std::optional<PhysicalRect> client_area(const XConnection& x, xcb_window_t window) {
  const auto size = x.ask(xcb_get_geometry, xcb_get_geometry_reply, window);
  const auto corner =
      x.ask(xcb_translate_coordinates, xcb_translate_coordinates_reply, window, x.root(), 0, 0);
  if (!size || !corner) return std::nullopt;
  return PhysicalRect{corner->dst_x, corner->dst_y, size->width, size->height};
}

// `extents` are left, right, top and bottom; `direction` is 1 to add them and -1 to take them off.
PhysicalRect grown(PhysicalRect area, const std::vector<std::uint32_t>& extents, int direction) {
  if (extents.size() != 4) return area;
  const auto side = [&](int index) {
    return direction * static_cast<std::int16_t>(extents[index]);
  };
  return {area.x - side(0), area.y - side(2), area.width + side(0) + side(1),
          area.height + side(2) + side(3)};
}

// A window that decorates itself says how wide its frame is, but that may be a shadow, which is
// left out, or a border, which the user sees as the window's own; only its pixels tell. Each side
// loses the lines, from the outside in, through which the desktop shows: every pixel see-through.
PhysicalRect drawn_part(const XConnection& x, xcb_window_t window, PhysicalRect client,
                        const std::vector<std::uint32_t>& extents) {
  constexpr std::uint8_t kMostAlphaSeenThrough = 254;
  // Beyond any real frame: a hint that says more is nonsense.
  constexpr int kWidestFrame = 4096;
  if (extents.size() != 4) return client;
  const auto geometry = x.ask(xcb_get_geometry, xcb_get_geometry_reply, window);
  // Without an alpha channel, whatever it draws covers the desktop.
  if (!geometry || geometry->depth != 32) return client;
  const auto extent = [&](int side) {
    return std::clamp(static_cast<int>(extents[side]), 0, kWidestFrame);
  };
  const int left = extent(0), right = extent(1), top = extent(2), bottom = extent(3);
  const int width = client.width, height = client.height;
  const int across = width - left - right, down = height - top - bottom;
  if (across <= 0 || down <= 0) return grown(client, extents, -1);

  // The n-th line from the outside of each side: left, right, top, bottom.
  const auto line = [&](int side, int n) -> PhysicalRect {
    switch (side) {
      case 0:
        return {n, top, 1, down};
      case 1:
        return {width - 1 - n, top, 1, down};
      case 2:
        return {left, n, across, 1};
      default:
        return {left, height - 1 - n, across, 1};
    }
  };
  const auto seen_through = [&](PhysicalRect area) {
    std::vector<std::uint8_t> opacity;
    if (!read_opacity(x, window, area, opacity)) return false;
    return std::ranges::all_of(opacity,
                               [](std::uint8_t alpha) { return alpha <= kMostAlphaSeenThrough; });
  };
  std::vector<std::uint32_t> shadow(4);
  for (int side = 0; side < 4; ++side) {
    int lines = 0;
    while (lines < extent(side) && seen_through(line(side, lines))) ++lines;
    shadow[side] = static_cast<std::uint32_t>(lines);
  }
  return grown(client, shadow, -1);
}

// WM_CLASS holds the instance and then the class, each ending in a NUL.
std::string application_of(Hints& hints, xcb_window_t window) {
  const std::string names = hints.text(window, "WM_CLASS");
  const auto first_end = names.find('\0');
  return first_end == std::string::npos ? names : names.c_str() + first_end + 1;
}

std::optional<DesktopWindow> describe(const XConnection& x, Hints& hints, xcb_window_t window) {
  if (!is_on_screen(x, hints, window) ||
      hints.holds(window, "_NET_WM_WINDOW_TYPE", hints.atom("_NET_WM_WINDOW_TYPE_DESKTOP"))) {
    return std::nullopt;
  }
  const auto client = client_area(x, window);
  if (!client) return std::nullopt;

  const PhysicalRect drawn =
      drawn_part(x, window, *client, hints.numbers(window, "_GTK_FRAME_EXTENTS"));
  const PhysicalRect decorated = grown(drawn, hints.numbers(window, "_NET_FRAME_EXTENTS"), 1);
  const std::string title = hints.text(window, "_NET_WM_NAME");
  return DesktopWindow{
      .id = window,
      .title = title.empty() ? hints.text(window, "WM_NAME") : title,
      .application = application_of(hints, window),
      .frame = decorated,
      .client = *client,
      .active = hints.holds(x.root(), "_NET_ACTIVE_WINDOW", window),
      .own = hints.holds(window, "_NET_WM_PID", static_cast<std::uint32_t>(::getpid())),
  };
}

class XWindowList : public WindowList {
 public:
  Result<std::vector<DesktopWindow>> visible_windows() const override {
    const auto x = XConnection::open();
    if (!x) return fail(x.error());
    Hints hints(*x);
    std::vector<DesktopWindow> windows;
    for (const xcb_window_t id : hints.numbers(x->root(), "_NET_CLIENT_LIST_STACKING")) {
      if (auto window = describe(*x, hints, id)) {
        window->level = static_cast<int>(windows.size()) + 1;
        windows.push_back(std::move(*window));
      }
    }
    std::ranges::reverse(windows);
    return windows;
  }
};

}  // namespace

std::unique_ptr<WindowList> make_window_list() {
  return std::make_unique<XWindowList>();
}

}  // namespace korvo::platform
