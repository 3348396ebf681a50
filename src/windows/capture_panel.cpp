#include "windows/capture_panel.h"

#include "base/log.h"
#include "shell/commands.h"

namespace korvo {
namespace {

constexpr std::chrono::milliseconds kRefocusDelay{200};
constexpr char kMainWasHidden[] = "fullscreen_closed_show_main_window";

}  // namespace

CapturePanel::CapturePanel(std::string type, WindowKind kind, Windows& windows, Store& store,
                           Tasks& tasks)
    : type_(std::move(type)), kind_(kind), windows_(windows), store_(store), tasks_(tasks) {}

void CapturePanel::build(const platform::MonitorLayout& layout) {
  windows_.build(kind_, {.bounds = layout.bounds}).set_scale_factor(layout.main_scale_factor);
}

void CapturePanel::cover(const platform::MonitorLayout& layout) {
  window().set_scale_factor(layout.main_scale_factor);
  window().set_bounds(layout.bounds);
}

void CapturePanel::show_fullscreen_panel() {
  window().show();
  window().focus();
  log::info("[show_fullscreen_panel] 显示全屏面板: {}", window().label());
  // A menu or a window that was closing at the same time can take the focus back.
  tasks_.after(kRefocusDelay, [this] { window().focus(); });
}

void CapturePanel::hide_fullscreen_panel(bool may_show_main) {
  log::info("[hide_fullscreen_panel] {}", type_);
  window().emit(type_ + "_clear");
  window().hide();
  window().set_ignore_cursor_events(false);
  window().cut_out({});
  restore_main_window(may_show_main);
  for (const auto& handler : hidden_handlers_) handler();
}

void CapturePanel::restore_main_window(bool may_show_main) {
  if (!store_.flag(kMainWasHidden)) return;
  if (may_show_main) windows_.find(WindowKind::kMain)->show();
  store_.set_deferred(kMainWasHidden, false);
}

void CapturePanel::on_hidden(std::function<void()> handler) {
  hidden_handlers_.push_back(std::move(handler));
}

void CapturePanel::reload() {
  loaded_ = false;
  if (is_visible()) hide_fullscreen_panel();
  window().reload();
}

void CapturePanel::add_commands(Commands& commands, WindowRegistry& registry) {
  commands.sync(type_ + "_panel_loaded_event", {}, [this] {
    loaded_ = true;
    log::info("[窗口] 页面已就绪: {}", window().label());
  });
  commands.sync("drawn_" + type_ + "_event", {},
                [this, &registry] { registry.emit_all(type_ + "_drawn"); });
}

CapturePanels::CapturePanels(Windows& windows, Store& store, Tasks& tasks)
    : screenshot("screenshot", WindowKind::kScreenshotPanel, windows, store, tasks),
      recording("screen_recording", WindowKind::kRecordingPanel, windows, store, tasks),
      scroll("scroll_screenshot", WindowKind::kScrollPanel, windows, store, tasks) {}

CapturePanel* CapturePanels::of(const Window& window) {
  for (CapturePanel* panel : all()) {
    if (&panel->window() == &window) return panel;
  }
  return nullptr;
}

void CapturePanels::add_commands(Commands& commands, WindowRegistry& registry) {
  for (CapturePanel* panel : all()) panel->add_commands(commands, registry);
  commands.sync("hide_fullscreen_panel", {"panelType", "flag"},
                [this](std::string type, std::string flag) {
                  CapturePanel& panel = type == screenshot.type() ? screenshot
                                        : type == scroll.type()   ? scroll
                                                                  : recording;
                  panel.hide_fullscreen_panel(flag.empty());
                });
}

}  // namespace korvo
