#include "features/scroll/placement.h"

#include "base/log.h"

namespace korvo::scroll {
namespace {

constexpr int kLivePictureWidth = 300;
constexpr int kMargin = 10;

}  // namespace

double live_picture_scale(PhysicalRect selection, const platform::MonitorLayout& layout) {
  return layout.get_monitor_at_point({selection.right() - 1, selection.bottom() - 1}).scale_factor;
}

PhysicalSize live_picture_box(PhysicalRect selection, double scale_factor) {
  return {to_physical(kLivePictureWidth, scale_factor), selection.height};
}

PhysicalRect place_live_picture(PhysicalRect selection, PhysicalRect desktop, double scale_factor) {
  const int width = live_picture_box(selection, scale_factor).width;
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
