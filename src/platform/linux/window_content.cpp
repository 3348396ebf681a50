#include "platform/window_content.h"

#include <xcb/composite.h>

#include "platform/linux/x_connection.h"
#include "platform/linux/x_pixels.h"

namespace korvo::platform {
namespace {

Result<XConnection> open_with_composite() {
  auto x = XConnection::open();
  if (!x) return x;
  const auto* extension = xcb_get_extension_data(x->get(), &xcb_composite_id);
  if (extension == nullptr || !extension->present) {
    return fail("the X server lacks the Composite extension");
  }
  x->ask(xcb_composite_query_version, xcb_composite_query_version_reply,
         XCB_COMPOSITE_MAJOR_VERSION, XCB_COMPOSITE_MINOR_VERSION);
  return x;
}

// A redirected window draws into a pixmap of its own, with or without a compositor, until the
// connection that asked for it ends.
class XWindowContent final : public WindowContent {
 public:
  explicit XWindowContent(std::span<const std::uint32_t> windows) : x_(open_with_composite()) {
    if (!x_) return;
    for (const xcb_window_t window : windows) {
      // One that is gone by now fails in `capture`.
      x_->succeeded(xcb_composite_redirect_window_checked(x_->get(), window,
                                                          XCB_COMPOSITE_REDIRECT_AUTOMATIC));
    }
  }

  Result<std::vector<Rgba>> capture(std::uint32_t window, PhysicalRect area) const override {
    if (!x_) return fail(x_.error());
    const auto geometry = x_->ask(xcb_get_geometry, xcb_get_geometry_reply, window);
    // Named anew each time, because a window gets another pixmap when it is resized.
    const xcb_pixmap_t pixmap = xcb_generate_id(x_->get());
    if (!geometry ||
        !x_->succeeded(xcb_composite_name_window_pixmap_checked(x_->get(), window, pixmap))) {
      return fail("the window is not on screen");
    }
    const int border = geometry->border_width;
    auto pixels = read_pixels(*x_, pixmap, area.moved_by({border, border}));
    xcb_free_pixmap(x_->get(), pixmap);
    return pixels;
  }

 private:
  Result<XConnection> x_;
};

}  // namespace

std::unique_ptr<WindowContent> make_window_content(std::span<const std::uint32_t> windows) {
  return std::make_unique<XWindowContent>(windows);
}

}  // namespace korvo::platform
