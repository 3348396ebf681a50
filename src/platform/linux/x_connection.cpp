#include "platform/linux/x_connection.h"

#include <cstdlib>
#include <string_view>

namespace korvo::platform {

Result<XConnection> XConnection::open() {
  XConnection x;
  x.connection_.reset(xcb_connect(nullptr, &x.screen_number_));
  if (xcb_connection_has_error(x.get())) {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return fail("an X11 display is needed, but DISPLAY is not set");
    return fail("cannot open the X11 display {}", name);
  }
  auto screens = xcb_setup_roots_iterator(xcb_get_setup(x.get()));
  for (int i = 0; i < x.screen_number_; ++i) xcb_screen_next(&screens);
  x.screen_ = screens.data;
  return x;
}

bool XConnection::succeeded(xcb_void_cookie_t request) const {
  const XReply<xcb_generic_error_t> error(xcb_request_check(get(), request));
  return !error && !xcb_connection_has_error(get());
}

xcb_atom_t XConnection::atom(std::string_view name) const {
  const auto reply = ask(xcb_intern_atom, xcb_intern_atom_reply, false, name.size(), name.data());
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string XConnection::property(xcb_window_t window, xcb_atom_t name) const {
  constexpr std::uint32_t kMaxWords = 1 << 20;
  const auto reply = ask(xcb_get_property, xcb_get_property_reply, false, window, name,
                         XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxWords);
  if (!reply) return {};
  return {static_cast<const char*>(xcb_get_property_value(reply.get())),
          static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

// Older releases of that server do not announce themselves, hence the look at the session too.
bool is_wayland_session(const XConnection& x) {
  constexpr std::string_view kExtension = "XWAYLAND";
  const auto extension =
      x.ask(xcb_query_extension, xcb_query_extension_reply, kExtension.size(), kExtension.data());
  const char* session = std::getenv("XDG_SESSION_TYPE");
  return (extension && extension->present) || (session && std::string_view(session) == "wayland");
}

Result<xcb_window_t> top_level(const XConnection& x, xcb_window_t window) {
  for (;;) {
    const auto tree = x.ask(xcb_query_tree, xcb_query_tree_reply, window);
    if (!tree) return fail("the window is gone");
    if (tree->parent == x.root()) return window;
    window = tree->parent;
  }
}

}  // namespace korvo::platform
