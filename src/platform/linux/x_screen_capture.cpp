#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>
#include <thread>

#include <xcb/composite.h>
#include <xcb/shape.h>

#include "platform/linux/x_pixels.h"
#include "platform/screen_capture.h"

namespace korvo::platform {
namespace {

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

namespace {

using namespace std::chrono_literals;

constexpr auto kMostDelay = 1s;
constexpr auto kPollInterval = 2ms;

// Asks until `done` says yes, for a while.
template <class Check>
Result<> poll(std::string_view what, Check done) {
  for (const auto deadline = std::chrono::steady_clock::now() + kMostDelay;
       std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(kPollInterval)) {
    const Result<bool> yes = done();
    if (!yes) return fail(yes.error());
    if (*yes) return {};
  }
  return fail("{} did not show within {} ms", what, std::chrono::milliseconds(kMostDelay).count());
}

// The desktop's edge may leave no room on one side.
std::optional<PhysicalPoint> point_beside(PhysicalRect area, PhysicalSize root) {
  if (area.empty()) return std::nullopt;
  if (area.x > 0) return PhysicalPoint{area.x - 1, std::max(area.y, 0)};
  if (area.right() < root.width) return PhysicalPoint{area.right(), std::max(area.y, 0)};
  if (area.y > 0) return PhysicalPoint{std::max(area.x, 0), area.y - 1};
  if (area.bottom() < root.height) return PhysicalPoint{std::max(area.x, 0), area.bottom()};
  return std::nullopt;
}

Result<XConnection> connect_with_composite() {
  auto x = XConnection::open();
  if (x) {
    x->ask(xcb_composite_query_version, xcb_composite_query_version_reply,
           XCB_COMPOSITE_MAJOR_VERSION, XCB_COMPOSITE_MINOR_VERSION);
  }
  return x;
}

// A compositor redirects every top-level window into a pixmap of its own, which it paints from.
class XComposedWindow : public ComposedWindow {
 public:
  XComposedWindow(XConnection x, xcb_window_t window) : x_(std::move(x)), window_(window) {}

  Result<std::optional<std::vector<std::uint8_t>>> opacity(
      std::span<const PhysicalRect> areas) const override {
    const auto top = top_level(x_, window_);
    if (!top) return fail(top.error());
    const auto geometry = x_.ask(xcb_get_geometry, xcb_get_geometry_reply, *top);
    if (!geometry) return fail("the window is gone");
    const xcb_pixmap_t pixmap = xcb_generate_id(x_.get());
    if (!x_.succeeded(xcb_composite_name_window_pixmap_checked(x_.get(), *top, pixmap))) {
      return std::optional<std::vector<std::uint8_t>>();
    }
    const std::vector<xcb_rectangle_t> shape = shape_of(*top);
    std::vector<std::uint8_t> opacity;
    Result<> read;
    for (auto area = areas.begin(); area != areas.end() && read; ++area) {
      const PhysicalRect inside = area->moved_by({-geometry->x, -geometry->y});
      const std::size_t start = opacity.size();
      read = read_opacity(x_, pixmap, inside, opacity);
      if (read) leave_out_unshown(shape, inside, opacity.data() + start);
    }
    xcb_free_pixmap(x_.get(), pixmap);
    if (!read) return fail(read.error());
    return std::optional(std::move(opacity));
  }

 private:
  // The part of a window that the screen shows; the whole of it where it has no shape of its own.
  std::vector<xcb_rectangle_t> shape_of(xcb_window_t window) const {
    const auto reply = x_.ask(xcb_shape_get_rectangles, xcb_shape_get_rectangles_reply, window,
                              XCB_SHAPE_SK_BOUNDING);
    if (!reply) return {};
    const xcb_rectangle_t* rectangles = xcb_shape_get_rectangles_rectangles(reply.get());
    return {rectangles, rectangles + xcb_shape_get_rectangles_rectangles_length(reply.get())};
  }

  // What a window holds outside its shape, such as the hole cut for a recording, never shows.
  static void leave_out_unshown(const std::vector<xcb_rectangle_t>& shape, PhysicalRect area,
                                std::uint8_t* opacity) {
    if (shape.empty()) return;
    std::vector<bool> shown(static_cast<std::size_t>(area.width));
    for (int y = 0; y < area.height; ++y) {
      std::fill(shown.begin(), shown.end(), false);
      for (const xcb_rectangle_t& part : shape) {
        if (area.y + y < part.y || area.y + y >= part.y + part.height) continue;
        const int from = std::max(part.x - area.x, 0);
        const int to = std::min(part.x + part.width - area.x, area.width);
        for (int x = from; x < to; ++x) shown[static_cast<std::size_t>(x)] = true;
      }
      for (int x = 0; x < area.width; ++x) {
        if (!shown[static_cast<std::size_t>(x)]) opacity[y * area.width + x] = 0;
      }
    }
  }

  XConnection x_;
  xcb_window_t window_;
};

// Unlike the pixel read before in every channel, and a colour that neither a window just hidden
// there nor what it leaves in view is likely to have: black or white, the colours a cleared page
// and a plain one most often show, would be taken for a marker that stayed.
Rgba marker_unlike(Rgba before) {
  constexpr std::uint8_t kFlips[] = {0x55, 0xaa, 0x33};
  return {static_cast<std::uint8_t>(before.r ^ kFlips[0]),
          static_cast<std::uint8_t>(before.g ^ kFlips[1]),
          static_cast<std::uint8_t>(before.b ^ kFlips[2]), 255};
}

// The pixel value of an opaque colour at the depths that `read_pixels` reads.
std::uint32_t pixel_value(Rgba colour, std::uint8_t depth) {
  const int bits = depth == kDeepColourDepth ? 10 : 8;
  const auto channel = [bits](std::uint8_t value) {
    return static_cast<std::uint32_t>(value) << (bits - 8);
  };
  return channel(colour.r) << (2 * bits) | channel(colour.g) << bits | channel(colour.b);
}

// A compositor takes in the damage of every window before it paints a frame, so once a window of
// ours, mapped after the others had drawn, shows on the screen, so does all they drew. With
// `until_gone`, it also waits until the screen no longer shows it. What lay beneath may have
// changed meanwhile, as where a window was just hidden, so only the marker's own colour counts.
Result<> show_fence(const XConnection& x, PhysicalPoint where, bool until_gone) {
  const auto pixel_now = [&] {
    return read_pixels(x, x.root(), PhysicalRect::at(where, {1, 1})).map([](const auto& pixels) {
      return pixels.front();
    });
  };
  const auto before = pixel_now();
  if (!before) return fail(before.error());

  const Rgba marker = marker_unlike(*before);
  const xcb_screen_t& screen = x.screen();
  const std::uint32_t values[] = {pixel_value(marker, screen.root_depth), 1};
  const xcb_window_t fence = xcb_generate_id(x.get());
  xcb_create_window(x.get(), XCB_COPY_FROM_PARENT, fence, x.root(),
                    static_cast<std::int16_t>(where.x), static_cast<std::int16_t>(where.y), 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual,
                    XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
  // A window of no kind counts as a plain one that is not focused, which a compositor may dim or
  // make see-through, and then the marker's colour never shows. Like a dragged icon, the small
  // window that it is, it is left as it is: picom, for one, dims only plain windows and dialogs.
  const xcb_atom_t kind = x.atom("_NET_WM_WINDOW_TYPE_DND");
  xcb_change_property(x.get(), XCB_PROP_MODE_REPLACE, fence, x.atom("_NET_WM_WINDOW_TYPE"),
                      XCB_ATOM_ATOM, 32, 1, &kind);
  xcb_map_window(x.get(), fence);
  xcb_flush(x.get());
  const auto shown = poll("the compositor's marker", [&]() -> Result<bool> {
    return pixel_now().map([marker](Rgba pixel) { return pixel == marker; });
  });
  xcb_destroy_window(x.get(), fence);
  xcb_flush(x.get());
  if (!shown || !until_gone) return shown;
  return poll("the end of the compositor's marker", [&]() -> Result<bool> {
    return pixel_now().map([marker](Rgba pixel) { return pixel != marker; });
  });
}

Result<> show_fence(const XConnection& x, PhysicalRect keep_clear) {
  const xcb_screen_t& screen = x.screen();
  const auto beside = point_beside(keep_clear, {screen.width_in_pixels, screen.height_in_pixels});
  return beside ? show_fence(x, *beside, false) : show_fence(x, {0, 0}, true);
}

}  // namespace

Result<std::unique_ptr<ComposedWindow>> open_composed_window(std::uint64_t window) {
  auto x = connect_with_composite();
  if (!x) return fail(x.error());
  return std::make_unique<XComposedWindow>(*std::move(x), static_cast<xcb_window_t>(window));
}

Result<> wait_for_compositor(PhysicalRect keep_clear) {
  const auto x = XConnection::open();
  if (!x) return fail(x.error());
  return show_fence(*x, keep_clear);
}

Result<> check_screen_is_readable() {
  return XScreenCapture().capture({0, 0, 1, 1}).map([](const auto&) {});
}

}  // namespace korvo::platform
