#include "features/screenshot/desktop_capture.h"

#include <future>
#include <thread>
#include <vector>

#include "base/log.h"
#include "imaging/compose.h"

namespace korvo::screenshot {

Result<imaging::Image> capture_with_timeout(const Screen& screen, PhysicalRect area,
                                            std::chrono::seconds timeout) {
  std::packaged_task capture([screen, area] {
    return screen->capture(area).map(
        [&](std::vector<Rgba>&& pixels) { return imaging::Image(area.size(), std::move(pixels)); });
  });
  auto outcome = capture.get_future();
  // Not one of the application's workers: exit waits for those.
  std::thread(std::move(capture)).detach();

  if (outcome.wait_for(timeout) != std::future_status::ready) {
    log::error("[capture_with_timeout] 捕获图像操作超时（超过 {} 秒）", timeout.count());
    return fail("捕获图像操作超时");
  }
  auto image = outcome.get();
  if (!image) log::error("[capture_with_timeout] 捕获图像时发生错误: {}", image.error());
  return image;
}

Result<imaging::Image> capture_desktop(const Screen& screen, const platform::MonitorLayout& layout,
                                       std::chrono::seconds timeout) {
  imaging::Image desktop;
  std::string last_error = "未检测到可用显示器";
  for (const platform::Monitor& monitor : layout.monitors) {
    const std::string id = platform::get_monitor_id(monitor);
    log::info("[截图][open_screenshot_event] 获取到的显示器: {}", id);
    auto part = capture_with_timeout(screen, monitor.bounds, timeout);
    if (!part) {
      log::error("[截图][open_screenshot_event] 屏幕 {} 的截图捕获超时", id);
      last_error = part.error();
      continue;
    }
    if (monitor.bounds == layout.bounds) return part;
    if (desktop.empty()) desktop = imaging::Image(layout.bounds.size());
    imaging::paste(desktop, *part, monitor.bounds.origin() - layout.bounds.origin());
  }
  if (desktop.empty()) return fail(last_error);
  return desktop;
}

Result<CoveredDesktop> capture_covered(const platform::MonitorLayout& layout,
                                       std::chrono::seconds timeout) {
  std::vector<PhysicalRect> shown;
  for (const platform::Monitor& monitor : layout.monitors) shown.push_back(monitor.bounds);
  std::packaged_task capture([bounds = layout.bounds, shown]() -> Result<CoveredDesktop> {
    auto covered = platform::capture_and_cover(bounds, shown);
    if (!covered) return fail(covered.error());
    return CoveredDesktop{imaging::Image(bounds.size(), std::move(covered->pixels)),
                          std::move(covered->cover)};
  });
  auto outcome = capture.get_future();
  // As `capture_with_timeout`, and for the same reason.
  std::thread(std::move(capture)).detach();
  if (outcome.wait_for(timeout) != std::future_status::ready) {
    log::error("[capture_with_timeout] 捕获图像操作超时（超过 {} 秒）", timeout.count());
    return fail("捕获图像操作超时");
  }
  return outcome.get();
}

}  // namespace korvo::screenshot
