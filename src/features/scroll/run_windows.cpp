#include "features/scroll/run_windows.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "features/scroll/placement.h"
#include "windows/bar_placement.h"
#include "windows/in_sight.h"

namespace korvo::scroll {
namespace {

// All in physical pixels of the desktop, so that the page can add and subtract them freely.
Json image_init_data(PhysicalRect room, PhysicalRect selection) {
  return {{"x", room.x},
          {"y", room.y},
          {"width", room.width},
          {"height", 10},
          {"selectionX", selection.x},
          {"selectionY", selection.y},
          {"selectionWidth", selection.width},
          {"selectionHeight", selection.height}};
}

WindowRequest over_panel(Context& context, PhysicalPoint position) {
  return {.position = position, .above = &context.panels.scroll.window()};
}

}  // namespace

Window& open_scroll_control_bar(Context& context, PhysicalRect selection) {
  log::info("[长截图] 打开控制条，选区: x={}，y={}，宽度={}，高度={}", selection.x, selection.y,
            selection.width, selection.height);
  const PhysicalPoint at = place_bar(WindowKind::kScrollBar, selection, context.display);
  log::info("[长截图] 构建控制条（物理像素），位置: x={}.0, y={}.0", at.x, at.y);

  Window& bar = context.windows.build(WindowKind::kScrollBar, over_panel(context, at));
  bar.once("scroll_screenshot_bar_panel_loaded", [](Window& loaded) {
    log::info("[长截图] 长截图控制条加载完成");
    loaded.focus();
  });
  return bar;
}

void open_scroll_image_window(Context& context, PhysicalRect selection) {
  const auto layout = platform::current_layout(context.display);
  const PhysicalRect area = selection.moved_by(layout.bounds.origin());
  const double scale_factor = live_picture_scale(area, layout);
  const PhysicalRect room = place_in_sight(area, layout, [&](PhysicalRect screen) {
    return place_live_picture(area, screen, scale_factor);
  });
  log::info("创建长截图图片展示窗口，位置: x={}, y={}", room.x, room.y);

  context.windows.build(WindowKind::kScrollImage, over_panel(context, room.origin()))
      .once("scroll_screenshot_image_panel_loaded", [room, area](Window& window) {
        log::info("[长截图] 图片窗口加载完成");
        window.focus();
        window.emit("scroll_screenshot_image_init_event", image_init_data(room, area));
      });
}

void adjust_window_position(Context& context, PhysicalPoint position) {
  log::info("adjust_window_position: x:{} y:{}", position.x, position.y);
  if (Window* window = context.windows.find(WindowKind::kScrollImage)) {
    window->set_position(position);
  }
}

void close_run_windows(Context& context) {
  for (const WindowKind kind : {WindowKind::kScrollImage, WindowKind::kScrollBar}) {
    context.windows.close_panel(std::string(window_row(kind).label));
  }
}

}  // namespace korvo::scroll
