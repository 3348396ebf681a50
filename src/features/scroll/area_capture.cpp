#include "features/scroll/area_capture.h"

#include <algorithm>
#include <ranges>

#include "base/log.h"
#include "features/scroll/visible_windows.h"
#include "imaging/compose.h"

namespace korvo::scroll {

using imaging::Image;

Result<PhysicalRect> fit_to_desktop(PhysicalRect selection, const platform::MonitorLayout& layout) {
  const auto overlaps = [&](const platform::Monitor& monitor) {
    return !intersection(monitor.bounds, selection).empty();
  };
  if (std::ranges::none_of(layout.monitors, overlaps))
    return fail("没有找到与截图区域相交的显示器");

  const PhysicalRect desktop = layout.bounds;
  const int width = std::min(selection.width, desktop.width);
  const int height = std::min(selection.height, desktop.height);
  return PhysicalRect{std::clamp(selection.x, desktop.x, desktop.right() - width),
                      std::clamp(selection.y, desktop.y, desktop.bottom() - height), width, height};
}

Result<AreaCapture> AreaCapture::start(PhysicalRect area) {
  AreaCapture capture;
  capture.area_ = area;
  auto windows = capture.window_list_->visible_windows();
  if (!windows) return fail("获取窗口列表失败: {}", windows.error());
  for (const auto& window : select_visible_windows(std::move(*windows), area)) {
    capture.window_ids_.push_back(window.id);
  }
  capture.content_ = platform::make_window_content(capture.window_ids_);
  return capture;
}

Result<Image> AreaCapture::capture_screen_by_area() const {
  auto windows = window_list_->visible_windows();
  if (!windows) return fail("获取窗口列表失败: {}", windows.error());
  std::erase_if(*windows, [&](const platform::DesktopWindow& window) {
    return std::ranges::count(window_ids_, window.id) == 0;
  });
  log::console("[长截图] 找到 {} 个匹配的窗口用于截图", windows->size());

  auto pixels = screen_->capture(area_);
  if (!pixels) return fail(pixels.error());
  const Image screen(area_.size(), std::move(*pixels));
  Image frame = screen;
  for (const auto& window : *windows | std::views::reverse) paint(frame, screen, window);
  log::info("[长截图] 截图完成，最终图像尺寸={}x{}", frame.width(), frame.height());
  return frame;
}

void AreaCapture::paint(Image& frame, const Image& screen,
                        const platform::DesktopWindow& window) const {
  // The title bar is not the window's own, and a window below may just have been painted over it.
  const PhysicalRect outline = intersection(window.frame, area_);
  const PhysicalPoint corner = outline.origin() - area_.origin();
  imaging::paste(frame, imaging::crop(screen, PhysicalRect::at(corner, outline.size())), corner);

  const PhysicalRect part = intersection(window.client, outline);
  auto pixels = content_->capture(
      window.id, PhysicalRect::at(part.origin() - window.client.origin(), part.size()));
  if (pixels) {
    imaging::paste(frame, Image(part.size(), std::move(*pixels)), part.origin() - area_.origin());
  }
}

Result<Image> capture_once(PhysicalRect area) {
  return AreaCapture::start(area).and_then(&AreaCapture::capture_screen_by_area);
}

}  // namespace korvo::scroll
