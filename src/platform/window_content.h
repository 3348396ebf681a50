#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "base/result.h"
#include "base/rgba.h"

namespace korvo::platform {

// What some windows draw, also where others cover them, for as long as this object lives.
class WindowContent {
 public:
  virtual ~WindowContent() = default;

  // `area` counts from the corner of the window's client area and must lie inside it. Answers
  // width x height pixels in rows from the top. Blocks; any thread may call it.
  virtual Result<std::vector<Rgba>> capture(std::uint32_t window, PhysicalRect area) const = 0;
};

std::unique_ptr<WindowContent> make_window_content(std::span<const std::uint32_t> windows);

}  // namespace korvo::platform
