#include <cstdlib>
#include <string_view>

#include "platform/linux/x_pixels.h"
#include "platform/screen_capture.h"

namespace korvo::platform {
namespace {

// Under Wayland the X server sees only its own clients, and its root window reads as black.
// Older releases of that server do not announce themselves, hence the look at the session too.
bool is_wayland_session(const XConnection& x) {
  constexpr std::string_view kExtension = "XWAYLAND";
  const auto extension =
      x.ask(xcb_query_extension, xcb_query_extension_reply, kExtension.size(), kExtension.data());
  const char* session = std::getenv("XDG_SESSION_TYPE");
  return (extension && extension->present) || (session && std::string_view(session) == "wayland");
}

// Connects for every capture: one that hangs holds up no other, and nothing is kept while idle.
class XScreenCapture : public ScreenCapture {
 public:
  Result<std::vector<Rgba>> capture(PhysicalRect area) const override {
    const auto x = XConnection::open();
    if (!x) return fail(x.error());
    if (is_wayland_session(*x)) return fail("不支持 Wayland 会话");
    return read_pixels(*x, x->root(), area);
  }
};

}  // namespace

std::unique_ptr<ScreenCapture> make_screen_capture() {
  return std::make_unique<XScreenCapture>();
}

Result<> check_screen_is_readable() {
  return XScreenCapture().capture({0, 0, 1, 1}).map([](const auto&) {});
}

}  // namespace korvo::platform
