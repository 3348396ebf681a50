#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace korvo::video_export {

// An image laid over the video. The box is in pixels of the exported frame, before the rotation.
struct Overlay {
  std::string path;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  // Degrees, clockwise about the box's centre.
  std::uint32_t rotate = 0;

  bool is_animated() const { return path.ends_with(".gif"); }
  bool operator==(const Overlay&) const = default;
};

// For the log.
std::string describe(std::span<const Overlay> overlays);

}  // namespace korvo::video_export
