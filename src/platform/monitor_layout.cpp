#include "platform/monitor_layout.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/log.h"

namespace korvo::platform {

std::string get_monitor_id(const Monitor& monitor) {
  std::string name = monitor.name;
  std::erase(name, ' ');
  const auto [x, y, width, height] = monitor.bounds;
  return md5_hex(fmt::format("{}{}{}{}{}", name, x, y, width, height));
}

MonitorLayout MonitorLayout::of(std::vector<Monitor> monitors) {
  MonitorLayout layout{.monitors = std::move(monitors)};
  if (layout.monitors.empty()) return layout;
  layout.bounds = layout.monitors.front().bounds;
  for (const Monitor& monitor : layout.monitors) {
    layout.bounds = bounding_box(layout.bounds, monitor.bounds);
  }
  // Not "the monitor at (0, 0)": on X11 that corner can lie outside every monitor.
  layout.main_scale_factor = layout.primary().scale_factor;
  return layout;
}

std::vector<std::string> MonitorLayout::monitor_ids() const {
  std::vector<std::string> ids;
  std::ranges::transform(monitors, std::back_inserter(ids), get_monitor_id);
  return ids;
}

Monitor MonitorLayout::primary() const {
  if (monitors.empty()) return {.name = "default", .bounds = bounds, .primary = true};
  const auto primary = std::ranges::find_if(monitors, &Monitor::primary);
  return primary != monitors.end() ? *primary : monitors.front();
}

const Monitor* MonitorLayout::find(PhysicalPoint point) const {
  const auto holder = std::ranges::find_if(
      monitors, [point](const Monitor& monitor) { return monitor.bounds.contains(point); });
  return holder != monitors.end() ? &*holder : nullptr;
}

Monitor MonitorLayout::get_monitor_at_point(PhysicalPoint point) const {
  if (const Monitor* holder = find(point)) return *holder;
  log::error("[显示器] 未找到包含坐标({}, {})的显示器", point.x, point.y);
  return monitors.empty() ? primary() : monitors.front();
}

MonitorLayout current_layout(Display& display) {
  auto monitors = display.monitors();
  if (!monitors) log::error("[显示器] 获取显示器列表失败: {}", monitors.error());
  if (!monitors || monitors->empty()) {
    log::error("[显示器] 没有找到任何显示器");
    return {};
  }
  return MonitorLayout::of(*std::move(monitors));
}

MonitorLayout get_all_monitors(Display& display, bool from_setup) {
  MonitorLayout layout = current_layout(display);
  if (layout.monitors.empty()) return layout;

  const char* prefix = from_setup ? "[Setup] " : "";
  for (const Monitor& monitor : layout.monitors) {
    const auto [x, y, width, height] = monitor.bounds;
    log::info(
        "{0}[get_all_monitors] 显示器 {1} 信息: scale_factor {2}, x {3} {3}, y {4} {4}, "
        "width {5} {5}, height {6} {6}",
        prefix, get_monitor_id(monitor), monitor.scale_factor, x, y, width, height);
  }
  const auto [x, y, width, height] = layout.bounds;
  log::info(
      "{}[get_all_monitors] 所有显示器计算结果: 起始点: x:{}, y:{}, 宽度: {}, 高度: {}, "
      "主缩放比例: {}",
      prefix, x, y, width, height, layout.main_scale_factor);
  return layout;
}

Monitor get_monitor_under_cursor(Display& display) {
  const MonitorLayout layout = current_layout(display);
  const auto cursor = display.cursor_position();
  if (!cursor) log::warn("获取鼠标位置失败: {}", cursor.error());
  if (const Monitor* holder = cursor ? layout.find(*cursor) : nullptr) return *holder;
  log::warn("[center_window_in_cursor_screen] 未找到鼠标所在屏幕");
  return layout.primary();
}

}  // namespace korvo::platform
