#include "platform/monitor_layout.h"
#include "shell/services/services.h"

namespace korvo {
namespace {

Json to_json(PhysicalPoint point) {
  return {{"x", point.x}, {"y", point.y}};
}

Json to_json(const platform::Monitor& monitor) {
  const auto [x, y, width, height] = monitor.bounds;
  return {{"name", monitor.name},
          {"scaleFactor", monitor.scale_factor},
          {"x", x},
          {"y", y},
          {"width", width},
          {"height", height}};
}

Result<> start_resize_dragging(Window& window, const std::string& direction) {
  const WindowEdges edges{.top = direction.starts_with("North"),
                          .bottom = direction.starts_with("South"),
                          .left = direction.ends_with("West"),
                          .right = direction.ends_with("East")};
  if (!edges.top && !edges.bottom && !edges.left && !edges.right)
    return fail("unknown direction: {}", direction);
  window.start_dragging(edges);
  return {};
}

}  // namespace

void add_window_services(Commands& commands, WindowRegistry& windows, platform::Display& display) {
  const auto on_own_window = [&](std::string name, auto operation) {
    commands.sync("window." + name, {}, [&windows, operation](Caller caller) {
      return windows.require(caller.label).map(operation);
    });
  };
  on_own_window("show", [](Window* window) { window->show(); });
  on_own_window("hide", [](Window* window) { window->hide(); });
  on_own_window("close", [](Window* window) { window->close(); });
  on_own_window("minimize", [](Window* window) { window->minimize(); });
  on_own_window("set_focus", [](Window* window) { window->focus(); });
  on_own_window("start_dragging", [](Window* window) { window->start_dragging(); });
  on_own_window("is_visible", [](Window* window) { return window->is_visible(); });
  on_own_window("scale_factor", [](Window* window) { return window->scale_factor(); });
  on_own_window("inner_size", [](Window* window) {
    return Json{{"width", window->bounds().width}, {"height", window->bounds().height}};
  });
  on_own_window("current_monitor", [&display](Window* window) {
    return to_json(
        platform::current_layout(display).get_monitor_at_point(window->bounds().center()));
  });
  on_own_window("inner_position",
                [](Window* window) { return to_json(window->bounds().origin()); });

  commands.sync("window.set_size", {"width", "height"},
                [&](Caller caller, double width, double height) {
                  return windows.require(caller.label).map([&](Window* window) {
                    window->set_size({to_pixel(width), to_pixel(height)});
                  });
                });
  commands.sync("window.set_position", {"x", "y"}, [&](Caller caller, double x, double y) {
    return windows.require(caller.label).map([&](Window* window) {
      window->set_position({to_pixel(x), to_pixel(y)});
    });
  });
  commands.sync("window.set_ignore_cursor_events", {"ignore"}, [&](Caller caller, bool ignore) {
    return windows.require(caller.label).map([&](Window* window) {
      window->set_ignore_cursor_events(ignore);
    });
  });
  commands.sync("window.grab_keyboard", {"grab"}, [&](Caller caller, bool grab) {
    return windows.require(caller.label).map([&](Window* window) {
      return window->grab_keyboard(grab);
    });
  });
  commands.sync("window.start_resize_dragging", {"direction"},
                [&](Caller caller, std::string direction) {
                  return windows.require(caller.label).and_then([&](Window* window) {
                    return start_resize_dragging(*window, direction);
                  });
                });

  commands.sync("window.primary_monitor", {},
                [&] { return to_json(platform::current_layout(display).primary()); });
  commands.sync("window.available_monitors", {}, [&] {
    Json list = Json::array();
    const auto layout = platform::current_layout(display);
    for (const auto& monitor : layout.monitors) list.push_back(to_json(monitor));
    return list;
  });
  commands.sync("window.cursor_position", {}, [&] {
    return display.cursor_position().map([](PhysicalPoint point) { return to_json(point); });
  });
  commands.sync("window.list", {}, [&] {
    Json list = Json::array();
    for (const Window* window : windows.all()) {
      list.push_back({{"label", window->label()}, {"visible", window->is_visible()}});
    }
    return list;
  });
}

}  // namespace korvo
