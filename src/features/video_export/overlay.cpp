#include "features/video_export/overlay.h"

#include <vector>

#include <fmt/format.h>

namespace korvo::video_export {

std::string describe(std::span<const Overlay> overlays) {
  std::vector<std::string> entries;
  for (const auto& [path, x, y, width, height, rotate] : overlays) {
    entries.push_back(
        fmt::format("Overlay {{ path: {:?}, x: {}, y: {}, width: {}, height: {}, rotate: {} }}",
                    path, x, y, width, height, rotate));
  }
  return fmt::format("[{}]", fmt::join(entries, ", "));
}

}  // namespace korvo::video_export
