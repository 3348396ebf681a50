#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include <unistd.h>

#include "platform/linux/x_connection.h"
#include "platform/linux/x_pixels.h"
#include "platform/window_list.h"

namespace korvo::platform {
namespace {

// Everything is asked for at once and the answers are taken afterwards. A server that is busy,
// with a compositor or a video, makes each wait for an answer cost a turn of its queue; one
// question at a time, a desktop of ten windows would wait some 150 times before a capture shows.

enum Name : std::size_t {
  kClientList,
  kCurrentDesktop,
  kActiveWindow,
  kState,
  kHidden,
  kDesktop,
  kWindowType,
  kDesktopType,
  kFrameExtents,
  kWindowName,
  kGtkFrameExtents,
  kPid,
  kNameCount,
};

constexpr std::array<std::string_view, kNameCount> kNames = {
    "_NET_CLIENT_LIST_STACKING", "_NET_CURRENT_DESKTOP",
    "_NET_ACTIVE_WINDOW",        "_NET_WM_STATE",
    "_NET_WM_STATE_HIDDEN",      "_NET_WM_DESKTOP",
    "_NET_WM_WINDOW_TYPE",       "_NET_WM_WINDOW_TYPE_DESKTOP",
    "_NET_FRAME_EXTENTS",        "_NET_WM_NAME",
    "_GTK_FRAME_EXTENTS",        "_NET_WM_PID",
};

using Atoms = std::array<xcb_atom_t, kNameCount>;

// The answer to a request sent earlier; null when the server refused.
template <class Receive, class Cookie>
auto answer(const XConnection& x, Receive receive, Cookie cookie) {
  xcb_generic_error_t* error = nullptr;
  auto* reply = receive(x.get(), cookie, &error);
  std::free(error);
  return XReply<std::remove_pointer_t<decltype(reply)>>(reply);
}

Atoms atoms_of(const XConnection& x) {
  std::array<xcb_intern_atom_cookie_t, kNameCount> asked{};
  for (std::size_t name = 0; name < kNameCount; ++name) {
    asked[name] = xcb_intern_atom(x.get(), false, kNames[name].size(), kNames[name].data());
  }
  Atoms atoms{};
  for (std::size_t name = 0; name < kNameCount; ++name) {
    const auto reply = answer(x, xcb_intern_atom_reply, asked[name]);
    atoms[name] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }
  return atoms;
}

xcb_get_property_cookie_t ask_property(const XConnection& x, xcb_window_t window, xcb_atom_t name) {
  constexpr std::uint32_t kMaxWords = 1 << 20;
  return xcb_get_property(x.get(), false, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxWords);
}

// The raw bytes of a property; empty when the window has none.
std::string bytes_of(const XConnection& x, xcb_get_property_cookie_t cookie) {
  const auto reply = answer(x, xcb_get_property_reply, cookie);
  if (!reply) return {};
  return {static_cast<const char*>(xcb_get_property_value(reply.get())),
          static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

std::vector<std::uint32_t> numbers_of(const std::string& bytes) {
  std::vector<std::uint32_t> values(bytes.size() / sizeof(std::uint32_t));
  if (!values.empty()) std::memcpy(values.data(), bytes.data(), values.size() * sizeof values[0]);
  return values;
}

bool holds(const std::vector<std::uint32_t>& values, std::uint32_t value) {
  return std::ranges::count(values, value) > 0;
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
PhysicalRect drawn_part(const XConnection& x, xcb_window_t window, std::uint8_t depth,
                        PhysicalRect client, const std::vector<std::uint32_t>& extents) {
  constexpr std::uint8_t kMostAlphaSeenThrough = 254;
  // Beyond any real frame: a hint that says more is nonsense.
  constexpr int kWidestFrame = 4096;
  // Without an alpha channel, whatever it draws covers the desktop.
  if (extents.size() != 4 || depth != 32) return client;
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
std::string application_of(const std::string& names) {
  const auto first_end = names.find('\0');
  return first_end == std::string::npos ? names : names.c_str() + first_end + 1;
}

// What the desktop's root says of all windows.
struct Desktop {
  std::vector<std::uint32_t> current;
  std::vector<std::uint32_t> active;
};

// The questions about one window, sent before any answer is read.
class Asked {
 public:
  Asked(const XConnection& x, const Atoms& atoms, xcb_window_t id)
      : id_(id),
        attributes_(xcb_get_window_attributes(x.get(), id)),
        size_(xcb_get_geometry(x.get(), id)),
        corner_(xcb_translate_coordinates(x.get(), id, x.root(), 0, 0)),
        state_(ask_property(x, id, atoms[kState])),
        desktop_(ask_property(x, id, atoms[kDesktop])),
        type_(ask_property(x, id, atoms[kWindowType])),
        frame_extents_(ask_property(x, id, atoms[kFrameExtents])),
        name_(ask_property(x, id, atoms[kWindowName])),
        old_name_(ask_property(x, id, XCB_ATOM_WM_NAME)),
        application_(ask_property(x, id, XCB_ATOM_WM_CLASS)),
        gtk_frame_extents_(ask_property(x, id, atoms[kGtkFrameExtents])),
        pid_(ask_property(x, id, atoms[kPid])) {}

  // Every answer is taken, also those of a window that is left out.
  std::optional<DesktopWindow> describe(const XConnection& x, const Atoms& atoms,
                                        const Desktop& desktop) const {
    const auto attributes = answer(x, xcb_get_window_attributes_reply, attributes_);
    const auto size = answer(x, xcb_get_geometry_reply, size_);
    const auto corner = answer(x, xcb_translate_coordinates_reply, corner_);
    const auto state = numbers_of(bytes_of(x, state_));
    const auto workspace = numbers_of(bytes_of(x, desktop_));
    const auto type = numbers_of(bytes_of(x, type_));
    const auto frame_extents = numbers_of(bytes_of(x, frame_extents_));
    const std::string name = bytes_of(x, name_);
    const std::string old_name = bytes_of(x, old_name_);
    const std::string application = bytes_of(x, application_);
    const auto gtk_frame_extents = numbers_of(bytes_of(x, gtk_frame_extents_));
    const auto pid = numbers_of(bytes_of(x, pid_));

    if (!is_on_screen(attributes.get(), state, workspace, atoms, desktop) ||
        holds(type, atoms[kDesktopType]) || !size || !corner) {
      return std::nullopt;
    }
    const PhysicalRect client{corner->dst_x, corner->dst_y, size->width, size->height};
    return DesktopWindow{
        .id = id_,
        .title = name.empty() ? old_name : name,
        .application = application_of(application),
        .frame =
            grown(drawn_part(x, id_, size->depth, client, gtk_frame_extents), frame_extents, 1),
        .client = client,
        .active = holds(desktop.active, id_),
        .own = holds(pid, static_cast<std::uint32_t>(::getpid())),
    };
  }

 private:
  // Some window managers leave minimised windows and those of other workspaces mapped.
  static bool is_on_screen(const xcb_get_window_attributes_reply_t* attributes,
                           const std::vector<std::uint32_t>& state,
                           const std::vector<std::uint32_t>& workspace, const Atoms& atoms,
                           const Desktop& desktop) {
    constexpr std::uint32_t kEveryWorkspace = 0xffffffff;
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return false;
    if (holds(state, atoms[kHidden])) return false;
    return workspace.empty() || workspace[0] == kEveryWorkspace ||
           holds(desktop.current, workspace[0]);
  }

  xcb_window_t id_;
  xcb_get_window_attributes_cookie_t attributes_;
  xcb_get_geometry_cookie_t size_;
  xcb_translate_coordinates_cookie_t corner_;
  xcb_get_property_cookie_t state_, desktop_, type_, frame_extents_, name_, old_name_, application_,
      gtk_frame_extents_, pid_;
};

class XWindowList : public WindowList {
 public:
  Result<std::vector<DesktopWindow>> visible_windows() const override {
    const auto x = XConnection::open();
    if (!x) return fail(x.error());
    const Atoms atoms = atoms_of(*x);
    const auto stacking = ask_property(*x, x->root(), atoms[kClientList]);
    const auto current = ask_property(*x, x->root(), atoms[kCurrentDesktop]);
    const auto active = ask_property(*x, x->root(), atoms[kActiveWindow]);
    const std::vector<std::uint32_t> ids = numbers_of(bytes_of(*x, stacking));
    const Desktop desktop{numbers_of(bytes_of(*x, current)), numbers_of(bytes_of(*x, active))};

    std::vector<Asked> asked;
    asked.reserve(ids.size());
    for (const xcb_window_t id : ids) asked.emplace_back(*x, atoms, id);
    std::vector<DesktopWindow> windows;
    for (const Asked& each : asked) {
      if (auto window = each.describe(*x, atoms, desktop)) {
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
