#include "features/screenshot/snap_targets.h"

#include <nlohmann/json.hpp>

#include "base/log.h"

namespace korvo::screenshot {

Json window_positions(const platform::WindowList& window_list,
                      const platform::MonitorLayout& layout) {
  Json positions = Json::array();
  const auto add = [&](const std::string& title, PhysicalRect area, int level) {
    const PhysicalPoint corner = area.origin() - layout.bounds.origin();
    positions.push_back(Json::array({title, corner.x, corner.y, area.width, area.height, level}));
  };

  if (const auto windows = window_list.visible_windows()) {
    for (const platform::DesktopWindow& window : *windows) {
      // Without a title it is a dock, a bar or an overlay rather than a window to take.
      if (!window.frame.empty() && !window.title.empty())
        add(window.title, window.frame, window.level);
    }
  } else {
    log::error("枚举窗口失败");
  }
  for (const platform::Monitor& monitor : layout.monitors) {
    add("桌面 - 显示器 " + platform::get_monitor_id(monitor), monitor.bounds, 0);
  }
  return positions;
}

}  // namespace korvo::screenshot
