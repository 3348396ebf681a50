#include "windows/windows.h"

#include <algorithm>

#include "base/clock.h"
#include "base/log.h"
#include "platform/monitor_layout.h"
#include "shell/commands.h"

namespace korvo {
namespace {

std::string label_for(const WindowRow& row) {
  if (row.instances == Instances::kOne) return std::string(row.label);
  return fmt::format("{}{}", row.label, unique_timestamp_ms());
}

}  // namespace

Windows::Windows(WindowRegistry& registry, platform::Display& display, const Store& store)
    : registry_(registry), display_(display), store_(store) {}

Window& Windows::build(WindowKind kind, WindowRequest request) {
  const WindowRow& row = window_row(kind);
  if (request.label.empty()) request.label = label_for(row);
  Window* existing = find(request.label);
  if (existing && row.instances == Instances::kMany) return *existing;

  const double factor = row.scaled ? store_.number("system_font_scale_factor", 1.0) : 1.0;
  LogicalSize size =
      request.size.value_or(LogicalSize{row.size.width * factor, row.size.height * factor});
  const platform::Monitor monitor = monitor_for(row, request);
  size = fit_window(row, size, monitor);
  PhysicalRect bounds = place_window(row.placement, size, monitor);
  if (request.position) bounds = PhysicalRect::at(*request.position, bounds.size());

  if (existing) {
    // One that lingers, such as the bar of a recording that was stopped from elsewhere. It moves
    // where it was asked for, and serves its caller as a new one would (`Window::once`).
    existing->set_bounds(request.bounds.value_or(bounds));
    existing->set_scale_factor(monitor.scale_factor);
    if (row.opening != Opening::kHidden) existing->show();
    if (row.opening == Opening::kFocused) existing->focus();
    return *existing;
  }
  Window& window = registry_.open(
      {.label = request.label,
       .route = std::string(row.route),
       .title = std::string(row.title),
       .style = row.style,
       .bounds = request.bounds.value_or(bounds),
       .scale_factor = monitor.scale_factor,
       .shares_renderer = row.renderer == Renderer::kShared,
       .loads_after = row.loads_after ? std::string(window_row(*row.loads_after).label) : "",
       .minimized_by_its_page = row.conduct.minimized_by_its_page});
  if (request.above) window.keep_above(*request.above);
  if (row.opening != Opening::kHidden) window.show();
  if (row.opening == Opening::kFocused) window.focus();
  for (const auto& [handled_kind, handler] : built_handlers_) {
    if (handled_kind == kind) handler(window);
  }
  return window;
}

void Windows::on_built(WindowKind kind, Window::Handler handler) {
  built_handlers_.emplace(kind, std::move(handler));
}

Window* Windows::find(WindowKind kind) const {
  return find(window_row(kind).label);
}

void Windows::on_reopened(WindowKind kind, Window::Handler handler) {
  reopened_handlers_.emplace(kind, std::move(handler));
}

void Windows::create_window(const std::string& label) {
  log::info("[create_window] {}", label);
  if (Window* existing = find(label)) return reopen(*existing);
  const WindowRow* row = window_row_of(label);
  if (row && row->conduct.opened_by_pages && row->instances == Instances::kOne) build(row->kind);
}

void Windows::create_window(WindowKind kind) {
  log::info("[create_window] {}", window_row(kind).label);
  if (Window* existing = find(kind)) return reopen(*existing);
  build(kind);
}

void Windows::reopen(Window& window) {
  window.show();
  window.focus();
  for (const auto& [kind, handler] : reopened_handlers_) {
    if (window_row(kind).label == window.label()) handler(window);
  }
}

void Windows::emit_to(WindowKind kind, const std::string& event) {
  registry_.emit_to(std::string(window_row(kind).label), event);
}

void Windows::emit_to(WindowKind kind, const std::string& event, const Json& payload) {
  registry_.emit_to(std::string(window_row(kind).label), event, payload);
}

Result<> Windows::show_window(const std::string& label) {
  log::info("[show_window] {}", label);
  return registry_.require(label).map([](Window* window) {
    window->show();
    window->focus();
  });
}

Result<> Windows::hide_panel(const std::string& label) {
  log::info("[hide_panel] {}", label);
  Window* window = find(label);
  if (!window) return fail("未找到窗口");
  log::console("hide window: {}", label);
  window->hide();
  return {};
}

void Windows::close_panel(const std::string& label) {
  log::info("[close_panel] {}", label);
  Window* window = find(label);
  if (!window) return log::warn("[close_panel] 未找到窗口: {}", label);
  window->close();
  log::info("[close_panel] 成功关闭窗口: {}", label);
}

void Windows::refresh_pin_window(const std::string& label) {
  log::info("[refresh_pin_window] {}", label);
  Window* window = find(label);
  if (!window) return log::warn("[refresh_pin_window] 未找到窗口: {}", label);
  window->emit("refresh_image");
  log::info("[refresh_pin_window] 已发送刷新事件到窗口: {}", label);
}

void Windows::add_commands(Commands& commands) {
  commands.sync("create_window", {"label"}, [this](std::string label) { create_window(label); });
  commands.sync("show_window", {"label"}, [this](std::string label) { return show_window(label); });
  commands.sync("hide_panel", {"label"}, [this](std::string label) { return hide_panel(label); });
  commands.sync("close_panel", {"label"}, [this](std::string label) { close_panel(label); });
  commands.sync("refresh_pin_window", {"label"},
                [this](std::string label) { refresh_pin_window(label); });
  // Input methods show their candidates above our panels at any level here.
  commands.sync("set_panel_level", {"label", "level"}, [](std::string, int) {});
}

platform::Monitor Windows::monitor_for(const WindowRow& row, const WindowRequest& request) const {
  if (row.placement.on == Placement::On::kCursorMonitor)
    return platform::get_monitor_under_cursor(display_);
  const auto layout = platform::current_layout(display_);
  const auto point = request.bounds ? request.bounds->center() : request.position;
  const platform::Monitor* holder = point ? layout.find(*point) : nullptr;
  return holder ? *holder : layout.primary();
}

}  // namespace korvo
