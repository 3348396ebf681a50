// The lowest floor of the shortcut: what the X server itself can do. On Alt+Z it copies the root
// window through shared memory, halves every pixel, and maps a window over the screen with that
// picture as its background; no toolkit, no page.
//
// korvo-x-server-floor; prints "ready" once the key is held, and each byte on standard input
// unmaps the window again.

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace {

constexpr std::uint16_t kLockStates[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                         XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
constexpr xcb_keysym_t kZ = 'z';

int fail(const char* what) {
  std::fprintf(stderr, "korvo-x-server-floor: %s\n", what);
  return 1;
}

}  // namespace

int main() {
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) return fail("no display");
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const xcb_window_t root = screen->root;
  const std::uint16_t width = screen->width_in_pixels, height = screen->height_in_pixels;
  const std::size_t bytes = std::size_t{width} * height * 4;

  const int segment_id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (segment_id < 0) return fail("no shared memory");
  auto* pixels = static_cast<std::uint8_t*>(shmat(segment_id, nullptr, 0));
  const xcb_shm_seg_t segment = xcb_generate_id(x);
  xcb_shm_attach(x, segment, segment_id, /*read_only=*/0);
  std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
  shmctl(segment_id, IPC_RMID, nullptr);

  const xcb_pixmap_t sheet = xcb_generate_id(x);
  xcb_create_pixmap(x, screen->root_depth, sheet, root, width, height);
  const xcb_gcontext_t gc = xcb_generate_id(x);
  const std::uint32_t no_exposures = 0;
  xcb_create_gc(x, gc, sheet, XCB_GC_GRAPHICS_EXPOSURES, &no_exposures);
  const xcb_window_t cover = xcb_generate_id(x);
  const std::uint32_t override_redirect = 1;
  xcb_create_window(x, XCB_COPY_FROM_PARENT, cover, root, 0, 0, width, height, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_OVERRIDE_REDIRECT,
                    &override_redirect);

  const std::unique_ptr<xcb_key_symbols_t, void (*)(xcb_key_symbols_t*)> symbols(
      xcb_key_symbols_alloc(x), xcb_key_symbols_free);
  const std::unique_ptr<xcb_keycode_t, void (*)(void*)> z(
      xcb_key_symbols_get_keycode(symbols.get(), kZ), std::free);
  if (!z) return fail("no key Z");
  for (const std::uint16_t locks : kLockStates) {
    xcb_grab_key(x, 1, root, XCB_MOD_MASK_1 | locks, *z, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
  }
  std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
  std::puts("ready");
  std::fflush(stdout);

  pollfd waits[] = {{xcb_get_file_descriptor(x), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      const bool pressed = (event->response_type & 0x7f) == XCB_KEY_PRESS;
      std::free(event);
      if (!pressed) continue;
      std::free(xcb_shm_get_image_reply(x,
                                        xcb_shm_get_image(x, root, 0, 0, width, height, ~0u,
                                                          XCB_IMAGE_FORMAT_Z_PIXMAP, segment, 0),
                                        nullptr));
      for (std::size_t i = 0; i < bytes; i++) pixels[i] >>= 1;
      xcb_shm_put_image(x, sheet, gc, width, height, 0, 0, width, height, 0, 0, screen->root_depth,
                        XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment, 0);
      xcb_change_window_attributes(x, cover, XCB_CW_BACK_PIXMAP, &sheet);
      const std::uint32_t on_top = XCB_STACK_MODE_ABOVE;
      xcb_configure_window(x, cover, XCB_CONFIG_WINDOW_STACK_MODE, &on_top);
      xcb_map_window(x, cover);
      xcb_flush(x);
    }
    if (xcb_connection_has_error(x)) return fail("the display went away");
    if (poll(waits, 2, -1) < 0) return fail("poll");
    if (waits[1].revents) {
      char order = 0;
      if (read(STDIN_FILENO, &order, 1) != 1) return 0;
      xcb_unmap_window(x, cover);
      xcb_flush(x);
    }
  }
}
