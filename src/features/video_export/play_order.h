#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace korvo::video_export {

enum class PlayOrder { kNormal, kReverse, kBoomerang };

struct PlayOrderNames {
  std::string_view key;
  std::string_view title;
  // The video in that order, inside the recording folder.
  std::string_view file;
};

inline constexpr std::array<PlayOrderNames, 3> kPlayOrders{{
    {"normal", "Normal", "record.mp4"},
    {"reverse", "Reverse", "record-reverse.mp4"},
    {"boomerang", "Boomerang", "record-boomerang.mp4"},
}};

constexpr const PlayOrderNames& names_of(PlayOrder order) {
  return kPlayOrders[static_cast<std::size_t>(order)];
}

}  // namespace korvo::video_export
