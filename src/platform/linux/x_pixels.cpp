#include "platform/linux/x_pixels.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/shm.h>

namespace korvo::platform {
namespace {

// At the depths we read, the server sends one 32-bit word per pixel with blue lowest.
using Words = std::shared_ptr<const std::uint32_t>;

constexpr std::uint32_t kAllPlanes = ~0U;

std::size_t pixel_count(PhysicalRect area) {
  return static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height);
}

// Handing a descriptor to a server across the network would break the connection.
bool can_share_memory(const XConnection& x) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  ::getsockname(xcb_get_file_descriptor(x.get()), reinterpret_cast<sockaddr*>(&address), &length);
  const auto* extension = xcb_get_extension_data(x.get(), &xcb_shm_id);
  return address.ss_family == AF_UNIX && extension && extension->present;
}

// Some twenty times faster than the socket. Null when the server cannot do it.
Words through_shared_memory(const XConnection& x, xcb_drawable_t drawable, PhysicalRect area) {
  const std::size_t length = pixel_count(area) * sizeof(std::uint32_t);
  auto segment = SharedSegment::attach(x, length);
  if (!segment) return nullptr;
  const auto reply =
      x.ask(xcb_shm_get_image, xcb_shm_get_image_reply, drawable, area.x, area.y, area.width,
            area.height, kAllPlanes, XCB_IMAGE_FORMAT_Z_PIXMAP, segment->id(), 0);
  if (!reply || reply->size != length) return nullptr;
  const auto held = std::make_shared<SharedSegment>(*std::move(segment));
  return {held, held->words()};
}

Words through_socket(const XConnection& x, xcb_drawable_t drawable, PhysicalRect area) {
  const std::shared_ptr<xcb_get_image_reply_t> reply =
      x.ask(xcb_get_image, xcb_get_image_reply, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, area.x, area.y,
            area.width, area.height, kAllPlanes);
  if (!reply || reply->length != pixel_count(area)) return nullptr;
  return {reply, reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply.get()))};
}

Words read_words(const XConnection& x, xcb_drawable_t drawable, PhysicalRect area) {
  Words words = through_shared_memory(x, drawable, area);
  return words ? words : through_socket(x, drawable, area);
}

template <int kBits>
void convert_row(const std::uint32_t* words, int count, Rgba* out) {
  std::transform(words, words + count, out, [](std::uint32_t word) {
    const auto channel = [word](int index) {
      return static_cast<std::uint8_t>(word >> (index * kBits + kBits - 8));
    };
    return Rgba{channel(2), channel(1), channel(0), 255};
  });
}

}  // namespace

Result<SharedSegment> SharedSegment::attach(const XConnection& x, std::size_t length) {
  if (!can_share_memory(x)) return fail("the X server does not share memory with us");
  const int file = ::memfd_create("korvo-pixels", MFD_CLOEXEC);
  if (file < 0) return fail("no memory to share");
  void* memory =
      ::ftruncate(file, static_cast<off_t>(length)) == 0
          ? ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, file, 0)
          : MAP_FAILED;
  if (memory == MAP_FAILED) {
    ::close(file);
    return fail("no memory to share");
  }
  const xcb_shm_seg_t id = xcb_generate_id(x.get());
  // xcb closes the descriptor once it is sent.
  if (!x.succeeded(xcb_shm_attach_fd_checked(x.get(), id, file, false))) {
    ::munmap(memory, length);
    return fail("the X server refused the shared memory");
  }
  return SharedSegment(x.get(), memory, length, id);
}

SharedSegment::SharedSegment(SharedSegment&& other) noexcept
    : connection_(other.connection_),
      memory_(std::exchange(other.memory_, nullptr)),
      length_(other.length_),
      id_(other.id_) {}

SharedSegment::~SharedSegment() {
  if (memory_ == nullptr) return;
  xcb_shm_detach(connection_, id_);
  xcb_flush(connection_);
  ::munmap(memory_, length_);
}

Result<std::vector<Rgba>> read_pixels(const XConnection& x, xcb_drawable_t drawable,
                                      PhysicalRect area) {
  if (area.empty()) return fail("the area is empty");
  const auto geometry = x.ask(xcb_get_geometry, xcb_get_geometry_reply, drawable);
  if (!geometry) return fail("the window is gone");
  if (geometry->depth < 24 ||
      xcb_get_setup(x.get())->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
    return fail("the screen's pixel format ({} bits) is not supported", geometry->depth);
  }

  std::vector<Rgba> pixels(pixel_count(area));
  const PhysicalRect inside = intersection(area, {0, 0, geometry->width, geometry->height});
  if (inside.empty()) return pixels;

  const Words words = read_words(x, drawable, inside);
  if (!words) return fail("the X server refused to read the screen");

  const auto convert = geometry->depth == kDeepColourDepth ? convert_row<10> : convert_row<8>;
  const PhysicalPoint offset = inside.origin() - area.origin();
  for (std::ptrdiff_t y = 0; y < inside.height; ++y) {
    convert(words.get() + y * inside.width, inside.width,
            pixels.data() + (y + offset.y) * area.width + offset.x);
  }
  return pixels;
}

Result<> read_opacity(const XConnection& x, xcb_drawable_t drawable, PhysicalRect area,
                      std::vector<std::uint8_t>& out) {
  if (area.empty()) return {};
  const auto geometry = x.ask(xcb_get_geometry, xcb_get_geometry_reply, drawable);
  if (!geometry) return fail("the window is gone");
  const std::size_t start = out.size();
  out.resize(start + pixel_count(area), 0);
  const PhysicalRect inside = intersection(area, {0, 0, geometry->width, geometry->height});
  if (inside.empty()) return {};
  const bool has_alpha = geometry->depth == 32;
  const Words words = has_alpha ? read_words(x, drawable, inside) : nullptr;
  if (has_alpha && !words) return fail("the X server refused to read the screen");
  const PhysicalPoint offset = inside.origin() - area.origin();
  for (std::ptrdiff_t y = 0; y < inside.height; ++y) {
    std::uint8_t* row = out.data() + start + (y + offset.y) * area.width + offset.x;
    if (!has_alpha) {
      std::fill_n(row, inside.width, 255);
      continue;
    }
    std::transform(words.get() + y * inside.width, words.get() + (y + 1) * inside.width, row,
                   [](std::uint32_t word) { return static_cast<std::uint8_t>(word >> 24); });
  }
  return {};
}

}  // namespace korvo::platform
