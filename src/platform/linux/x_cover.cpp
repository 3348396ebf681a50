#include <algorithm>
#include <cstdlib>
#include <future>
#include <optional>
#include <utility>

#include <xcb/shape.h>
#include <xcb/shm.h>

#include "platform/cover.h"
#include "platform/linux/x_connection.h"
#include "platform/linux/x_pixels.h"

namespace korvo::platform {
namespace {

// The page's dimming is black at 30 %, which the engine takes as an alpha of 77 of 255.
constexpr unsigned kDimAlpha = 77;
constexpr std::uint8_t kDepth = 24;

class XCover final : public Cover {
 public:
  XCover(XConnection x, xcb_window_t window, xcb_pixmap_t pixmap,
         std::optional<SharedSegment> pixels)
      : x_(std::move(x)), window_(window), pixmap_(pixmap), pixels_(std::move(pixels)) {}
  ~XCover() override {
    xcb_destroy_window(x_.get(), window_);
    xcb_free_pixmap(x_.get(), pixmap_);
    xcb_flush(x_.get());
  }

 private:
  XConnection x_;
  xcb_window_t window_;
  xcb_pixmap_t pixmap_;
  // Where the picture lives, when the server shares it with us.
  std::optional<SharedSegment> pixels_;
};

bool shares_pixmaps(const XConnection& x) {
  const auto version = x.ask(xcb_shm_query_version, xcb_shm_query_version_reply);
  return version && version->shared_pixmaps && version->pixmap_format == XCB_IMAGE_FORMAT_Z_PIXMAP;
}

// What the panel's page makes of each channel of a word, blue lowest: the dimming laid over it as
// the engine rounds it, (channel * (256 - 77) + 128) >> 8. Plain arithmetic, which the compiler
// does for many words at a time.
void dim_words(const std::uint32_t* from, std::size_t count, std::uint32_t* to) {
  constexpr std::uint32_t kKept = 256 - kDimAlpha;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t word = from[i];
    const std::uint32_t blue = ((word & 0xffU) * kKept + 128) >> 8;
    const std::uint32_t green = ((word >> 8 & 0xffU) * kKept + 128) >> 8;
    const std::uint32_t red = ((word >> 16 & 0xffU) * kKept + 128) >> 8;
    to[i] = red << 16 | green << 8 | blue;
  }
}

}  // namespace

Result<std::optional<CoveredCapture>> capture_and_cover(PhysicalRect bounds,
                                                        std::span<const PhysicalRect> shown) {
  auto x = XConnection::open();
  if (!x) return fail(x.error());
  if (is_wayland_session(*x)) return fail("不支持 Wayland 会话");
  if (x->screen().root_depth != kDepth || bounds.empty() ||
      xcb_get_setup(x->get())->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
    return std::nullopt;
  }
  const xcb_screen_t& screen = x->screen();

  const std::size_t count = static_cast<std::size_t>(bounds.width) * bounds.height;
  const std::size_t length = count * sizeof(std::uint32_t);
  const auto width = static_cast<std::uint16_t>(bounds.width);
  const auto height = static_cast<std::uint16_t>(bounds.height);
  // Made ready while the server copies the screen.
  auto cover_copy =
      std::async(std::launch::async, [&x, length] { return SharedSegment::attach(*x, length); });
  const auto screen_copy = SharedSegment::attach(*x, length);
  if (!screen_copy) return std::nullopt;
  const auto got = x->ask(xcb_shm_get_image, xcb_shm_get_image_reply, x->root(), bounds.x, bounds.y,
                          width, height, ~0U, XCB_IMAGE_FORMAT_Z_PIXMAP, screen_copy->id(), 0);
  auto dimmed_copy = cover_copy.get();
  if (!got || got->size != length) return fail("the X server refused to read the screen");
  if (!dimmed_copy) return std::nullopt;
  const std::uint32_t* words = screen_copy->words();

  // The cover first: the page's picture is not needed before the cover is up.
  dim_words(words, count, dimmed_copy->words());
  const xcb_pixmap_t pixmap = xcb_generate_id(x->get());
  std::optional<SharedSegment> kept;
  if (shares_pixmaps(*x)) {
    xcb_shm_create_pixmap(x->get(), pixmap, x->root(), width, height, kDepth, dimmed_copy->id(), 0);
    kept.emplace(*std::move(dimmed_copy));
  } else {
    xcb_create_pixmap(x->get(), kDepth, pixmap, x->root(), width, height);
    const xcb_gcontext_t gc = xcb_generate_id(x->get());
    xcb_create_gc(x->get(), gc, pixmap, 0, nullptr);
    xcb_shm_put_image(x->get(), pixmap, gc, width, height, 0, 0, width, height, 0, 0, kDepth,
                      XCB_IMAGE_FORMAT_Z_PIXMAP, 0, dimmed_copy->id(), 0);
    xcb_free_gc(x->get(), gc);
  }
  const xcb_window_t window = xcb_generate_id(x->get());
  const std::uint32_t values[] = {pixmap, 1};
  xcb_create_window(x->get(), XCB_COPY_FROM_PARENT, window, x->root(),
                    static_cast<std::int16_t>(bounds.x), static_cast<std::int16_t>(bounds.y), width,
                    height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual,
                    XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, values);
  // Of the kind that compositors leave undimmed, as the compositor's marker.
  const xcb_atom_t kind = x->atom("_NET_WM_WINDOW_TYPE_DND");
  xcb_change_property(x->get(), XCB_PROP_MODE_REPLACE, window, x->atom("_NET_WM_WINDOW_TYPE"),
                      XCB_ATOM_ATOM, 32, 1, &kind);
  // Seen, not touched: the panel, shown beneath it a moment later, takes the pointer at once.
  xcb_shape_rectangles(x->get(), XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                       window, 0, 0, 0, nullptr);
  xcb_map_window(x->get(), window);
  xcb_flush(x->get());

  CoveredCapture covered;
  covered.pixels.resize(count);
  for (const PhysicalRect& monitor : shown) {
    const PhysicalRect part = intersection(monitor, bounds);
    for (int y = part.y; y < part.bottom(); ++y) {
      const std::size_t start =
          static_cast<std::size_t>(y - bounds.y) * bounds.width + (part.x - bounds.x);
      std::transform(words + start, words + start + part.width, covered.pixels.begin() + start,
                     [](std::uint32_t word) {
                       return Rgba{static_cast<std::uint8_t>(word >> 16),
                                   static_cast<std::uint8_t>(word >> 8),
                                   static_cast<std::uint8_t>(word), 255};
                     });
    }
  }
  // A copy put into the pixmap may go once the server has carried the put out.
  if (!kept) std::free(xcb_get_input_focus_reply(x->get(), xcb_get_input_focus(x->get()), nullptr));
  covered.cover = std::make_unique<XCover>(*std::move(x), window, pixmap, std::move(kept));
  return covered;
}

}  // namespace korvo::platform
