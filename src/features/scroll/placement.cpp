#include "features/scroll/placement.h"

#include "base/log.h"

namespace korvo::scroll {
namespace {

constexpr int kLivePictureWidth = 300;
constexpr int kMargin = 10;

}  // namespace

PhysicalRect place_live_picture(PhysicalRect selection, PhysicalRect desktop, double scale_factor) {
  const int width = to_physical(kLivePictureWidth, scale_factor);
  const int margin = to_physical(kMargin, scale_factor);

  PhysicalRect room{selection.right() + margin, selection.y, width, selection.height};
  if (room.right() <= desktop.right() - margin) return room;

  room.x = selection.x - width - margin;
  if (room.x < desktop.x + margin) {
    log::console("左边空间不足");
    room.x = selection.x + margin;
    room.y = selection.y - margin;
  }
  log::console("右边空间不足");
  return room;
}

}  // namespace korvo::scroll
