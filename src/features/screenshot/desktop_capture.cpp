#include "features/screenshot/desktop_capture.h"

#include <future>
#include <thread>
#include <vector>

#include "base/log.h"
#include "imaging/compose.h"

namespace korvo::screenshot {

namespace {

// Runs `work` on a thread of its own, and gives up on it after `timeout`: a hung X server must hold
// up neither a worker nor the exit, which waits for the workers.
template <class Work>
std::invoke_result_t<Work&> within(std::chrono::seconds timeout, Work work) {
  std::packaged_task task(std::move(work));
  auto outcome = task.get_future();
  std::thread(std::move(task)).detach();
  if (outcome.wait_for(timeout) != std::future_status::ready) {
    log::error("[capture_with_timeout] 捕获图像操作超时（超过 {} 秒）", timeout.count());
    return fail("捕获图像操作超时");
  }
  return outcome.get();
}

}  // namespace

Result<imaging::Image> capture_with_timeout(const Screen& screen, PhysicalRect area,
                                            std::chrono::seconds timeout) {
  auto image = within(timeout, [screen, area] {
    return screen->capture(area).map(
        [&](std::vector<Rgba>&& pixels) { return imaging::Image(area.size(), std::move(pixels)); });
  });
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

Result<std::optional<CoveredDesktop>> capture_covered(const platform::MonitorLayout& layout,
                                                      std::chrono::seconds timeout) {
  std::vector<PhysicalRect> shown;
  for (const platform::Monitor& monitor : layout.monitors) shown.push_back(monitor.bounds);
  return within(
      timeout, [bounds = layout.bounds, shown]() -> Result<std::optional<CoveredDesktop>> {
        auto covered = platform::capture_and_cover(bounds, shown);
        if (!covered) return fail(covered.error());
        if (!*covered) return std::nullopt;
        return CoveredDesktop{imaging::Image(bounds.size(), std::move((*covered)->pixels)),
                              std::move((*covered)->cover)};
      });
}

}  // namespace korvo::screenshot
