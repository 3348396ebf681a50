#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>
#include <thread>

#include <xcb/composite.h>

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

namespace {

using namespace std::chrono_literals;

constexpr auto kMostDelay = 1s;
constexpr auto kPollInterval = 2ms;

// Asks until `done` says yes, for a while.
template <class Check>
Result<> poll(Check done) {
  for (const auto deadline = std::chrono::steady_clock::now() + kMostDelay;
       std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(kPollInterval)) {
    const Result<bool> yes = done();
    if (!yes) return fail(yes.error());
    if (*yes) return {};
  }
  return fail("the screen did not change within {} ms",
              std::chrono::milliseconds(kMostDelay).count());
}

// The desktop's edge may leave no room on one side.
std::optional<PhysicalPoint> point_beside(PhysicalRect area, PhysicalSize root) {
  if (area.x > 0) return PhysicalPoint{area.x - 1, std::max(area.y, 0)};
  if (area.right() < root.width) return PhysicalPoint{area.right(), std::max(area.y, 0)};
  if (area.y > 0) return PhysicalPoint{std::max(area.x, 0), area.y - 1};
  if (area.bottom() < root.height) return PhysicalPoint{std::max(area.x, 0), area.bottom()};
  return std::nullopt;
}

// The window that the compositor draws for ours: the window manager's frame, if it has one.
Result<xcb_window_t> top_level(const XConnection& x, xcb_window_t window) {
  for (;;) {
    const auto tree = x.ask(xcb_query_tree, xcb_query_tree_reply, window);
    if (!tree) return fail("the window is gone");
    if (tree->parent == x.root()) return window;
    window = tree->parent;
  }
}

// Whether `holds_nothing(x, pixmap, area)` says yes of each of `areas` (counted from the desktop's
// corner) in what the page last drew, as the compositor has it. Empty without a compositor: then
// nothing is redirected, and the server draws at once.
template <class Check>
Result<std::optional<bool>> composited_holds_nothing(const XConnection& x, xcb_window_t window,
                                                     std::span<const PhysicalRect> areas,
                                                     Check holds_nothing) {
  const auto top = top_level(x, window);
  if (!top) return fail(top.error());
  const auto geometry = x.ask(xcb_get_geometry, xcb_get_geometry_reply, *top);
  if (!geometry) return fail("the window is gone");
  const xcb_pixmap_t pixmap = xcb_generate_id(x.get());
  if (!x.succeeded(xcb_composite_name_window_pixmap_checked(x.get(), *top, pixmap))) {
    return std::optional<bool>();
  }
  Result<bool> nothing = true;
  for (auto area = areas.begin(); area != areas.end() && nothing && *nothing; ++area) {
    nothing = holds_nothing(x, pixmap, area->moved_by({-geometry->x, -geometry->y}));
  }
  xcb_free_pixmap(x.get(), pixmap);
  return nothing.map([](bool yes) { return std::optional(yes); });
}

// Nothing at all reads as zeros.
Result<bool> draws_nothing(const XConnection& x, xcb_window_t window,
                           std::span<const PhysicalRect> areas) {
  const auto black = [](const XConnection& x, xcb_drawable_t pixmap, PhysicalRect area) {
    return read_pixels(x, pixmap, area).map([](const std::vector<Rgba>& pixels) {
      return std::ranges::all_of(pixels,
                                 [](Rgba pixel) { return (pixel.r | pixel.g | pixel.b) == 0; });
    });
  };
  return composited_holds_nothing(x, window, areas, black).map([](std::optional<bool> nothing) {
    return nothing.value_or(true);
  });
}

Result<XConnection> connect_with_composite() {
  auto x = XConnection::open();
  if (x) {
    x->ask(xcb_composite_query_version, xcb_composite_query_version_reply,
           XCB_COMPOSITE_MAJOR_VERSION, XCB_COMPOSITE_MINOR_VERSION);
  }
  return x;
}

// Rows across the whole of `window`, counted from the desktop's corner.
Result<std::vector<PhysicalRect>> rows_across(const XConnection& x, xcb_window_t window) {
  constexpr int kRows = 16;
  const auto geometry = x.ask(xcb_get_geometry, xcb_get_geometry_reply, window);
  if (!geometry) return fail("the window is gone");
  const auto origin =
      x.ask(xcb_translate_coordinates, xcb_translate_coordinates_reply, window, x.root(), 0, 0);
  if (!origin) return fail("the window is gone");
  std::vector<PhysicalRect> rows;
  for (int row = 0; row < kRows; ++row) {
    const int y = (2 * row + 1) * geometry->height / (2 * kRows);
    rows.push_back({origin->dst_x, origin->dst_y + y, geometry->width, 1});
  }
  return rows;
}

// A compositor takes in the damage of every window before it paints a frame, so once a window of
// ours, mapped after the page had drawn, shows on screen, so does all the page drew. With
// `until_gone`, it also waits until the screen shows what lay under it again.
Result<> show_fence(const XConnection& x, PhysicalPoint where, bool until_gone = false) {
  const auto pixel_now = [&] { return read_pixels(x, x.root(), PhysicalRect::at(where, {1, 1})); };
  const auto before = pixel_now();
  if (!before) return fail(before.error());

  const Rgba old = before->front();
  const bool dark = old.r + old.g + old.b < 3 * 128;
  const xcb_screen_t& screen = x.screen();
  const std::uint32_t values[] = {dark ? screen.white_pixel : screen.black_pixel, 1};
  const xcb_window_t fence = xcb_generate_id(x.get());
  xcb_create_window(x.get(), XCB_COPY_FROM_PARENT, fence, x.root(),
                    static_cast<std::int16_t>(where.x), static_cast<std::int16_t>(where.y), 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual,
                    XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
  xcb_map_window(x.get(), fence);
  xcb_flush(x.get());
  const auto shown = poll([&]() -> Result<bool> {
    return pixel_now().map([old](const std::vector<Rgba>& pixel) { return pixel.front() != old; });
  });
  xcb_destroy_window(x.get(), fence);
  xcb_flush(x.get());
  if (!shown || !until_gone) return shown;
  return poll([&]() -> Result<bool> {
    return pixel_now().map([old](const std::vector<Rgba>& pixel) { return pixel.front() == old; });
  });
}

// Beside `area`, where the desktop leaves room.
Result<> show_fence_beside(const XConnection& x, PhysicalRect area) {
  const xcb_screen_t& screen = x.screen();
  const auto where = point_beside(area, {screen.width_in_pixels, screen.height_in_pixels});
  return where ? show_fence(x, *where) : Result<>{};
}

}  // namespace

Result<> wait_until_clear(std::uint64_t window, PhysicalRect area) {
  const auto x = connect_with_composite();
  if (!x) return fail(x.error());
  const PhysicalRect areas[] = {area};
  const auto cleared =
      poll([&] { return draws_nothing(*x, static_cast<xcb_window_t>(window), areas); });
  if (!cleared) return cleared;
  return show_fence_beside(*x, area);
}

Result<> wait_until_emptied(std::uint64_t window) {
  const auto x = connect_with_composite();
  if (!x) return fail(x.error());
  const auto rows = rows_across(*x, static_cast<xcb_window_t>(window));
  if (!rows) return fail(rows.error());
  return poll([&] { return draws_nothing(*x, static_cast<xcb_window_t>(window), *rows); });
}

Result<std::chrono::system_clock::time_point> wait_until_shown_and_gone(
    std::uint64_t window, PhysicalRect area, std::chrono::milliseconds most,
    const std::function<bool()>& called_off) {
  // Off the edge, where a frame around the area may be drawn; a row every so many pixels.
  constexpr int kInset = 8;
  constexpr int kRowGap = 16;
  // A page may shade the area lightly all along; what comes and goes is plainly drawn.
  constexpr std::uint8_t kFaintest = 64;
  constexpr auto kInterval = 4ms;
  const auto x = connect_with_composite();
  if (!x) return fail(x.error());
  const PhysicalRect inner{area.x + kInset, area.y + kInset, std::max(area.width - 2 * kInset, 1),
                           std::max(area.height - 2 * kInset, 1)};
  std::vector<PhysicalRect> rows;
  for (int y = inner.y; y < inner.bottom(); y += kRowGap) {
    rows.push_back({inner.x, y, inner.width, 1});
  }
  const auto faint = [](const XConnection& x, xcb_drawable_t pixmap, PhysicalRect row) {
    return is_see_through(x, pixmap, row, kFaintest);
  };
  const auto shows_nothing = [&]() -> Result<bool> {
    const auto nothing =
        composited_holds_nothing(*x, static_cast<xcb_window_t>(window), rows, faint);
    if (!nothing) return fail(nothing.error());
    if (!*nothing) return fail("no compositor holds the window's picture");
    return **nothing;
  };

  const auto deadline = std::chrono::steady_clock::now() + most;
  bool shown = false;
  for (;;) {
    // Called off, it looks once more.
    const bool last_look = called_off();
    const auto nothing = shows_nothing();
    if (!nothing) return fail(nothing.error());
    if (!*nothing) shown = true;
    if (shown && *nothing) break;
    if (last_look) return fail("called off");
    if (std::chrono::steady_clock::now() > deadline) return fail("nothing came and went in time");
    std::this_thread::sleep_for(kInterval);
  }
  return show_fence_beside(*x, area).map([] { return std::chrono::system_clock::now(); });
}

Result<> wait_until_composited() {
  const auto x = XConnection::open();
  if (!x) return fail(x.error());
  return show_fence(*x, {0, 0}, true);
}

Result<> check_screen_is_readable() {
  return XScreenCapture().capture({0, 0, 1, 1}).map([](const auto&) {});
}

}  // namespace korvo::platform
