#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/geometry.h"
#include "base/rgba.h"
#include "platform/linux/x_connection.h"

namespace korvo::platform {

// The depth whose pixels have ten bits a channel; the others that we read have eight.
inline constexpr int kDeepColourDepth = 30;

// Memory shared with the X server through one connection, which must outlive it; detached and
// unmapped with the object.
class SharedSegment {
 public:
  // Fails where the server cannot share memory with us, as across a network.
  static Result<SharedSegment> attach(const XConnection& x, std::size_t length);
  SharedSegment(SharedSegment&& other) noexcept;
  SharedSegment& operator=(SharedSegment&&) = delete;
  ~SharedSegment();

  std::uint32_t* words() const { return static_cast<std::uint32_t*>(memory_); }
  std::uint32_t id() const { return id_; }

 private:
  SharedSegment(xcb_connection_t* connection, void* memory, std::size_t length, std::uint32_t id)
      : connection_(connection), memory_(memory), length_(length), id_(id) {}

  xcb_connection_t* connection_;
  void* memory_;
  std::size_t length_;
  std::uint32_t id_;
};

// The pixels of `area` of a window or pixmap, in rows from the top: opaque, and transparent where
// the area leaves the drawable.
Result<std::vector<Rgba>> read_pixels(const XConnection& x, xcb_drawable_t drawable,
                                      PhysicalRect area);

// Appends the opacity of each pixel of `area` of a window or pixmap, in rows from the top: 0 where
// the area leaves the drawable, and 255 throughout one without transparency.
Result<> read_opacity(const XConnection& x, xcb_drawable_t drawable, PhysicalRect area,
                      std::vector<std::uint8_t>& out);

}  // namespace korvo::platform
