#include "windows/capture_panel.h"

#include "base/log.h"
#include "platform/screen_capture.h"
#include "shell/commands.h"

namespace korvo {
namespace {

constexpr std::chrono::milliseconds kRefocusDelay{200};
constexpr int kFramesAfterEmptied = 4;
constexpr std::chrono::milliseconds kMostFrameWait{500};
constexpr char kMainWasHidden[] = "fullscreen_closed_show_main_window";

}  // namespace

CapturePanel::CapturePanel(std::string type, WindowKind kind, Waits waits, Windows& windows,
                           Store& store, Tasks& tasks)
    : type_(std::move(type)),
      kind_(kind),
      waits_(waits),
      windows_(windows),
      store_(store),
      tasks_(tasks) {}

void CapturePanel::build(const platform::MonitorLayout& layout) {
  windows_.build(kind_, {.bounds = hidden_bounds(layout.bounds)})
      .set_scale_factor(layout.main_scale_factor);
}

PhysicalRect CapturePanel::hidden_bounds(PhysicalRect covered) const {
  return waits_ == Waits::kFullSize ? covered : PhysicalRect::at(covered.origin(), {1, 1});
}

void CapturePanel::cover(const platform::MonitorLayout& layout) {
  window().set_scale_factor(layout.main_scale_factor);
  window().set_bounds(layout.bounds);
}

void CapturePanel::show_fullscreen_panel() {
  if (hiding_) {
    // Still on the screen: it is just kept.
    ++hidings_;
    end_hiding();
  }
  window().show();
  window().focus();
  log::info("[show_fullscreen_panel] 显示全屏面板: {}", window().label());
  // A menu or a window that was closing at the same time can take the focus back.
  tasks_.after(kRefocusDelay, [this] { window().focus(); });
}

void CapturePanel::hide_fullscreen_panel(bool may_show_main) {
  log::info("[hide_fullscreen_panel] {}", type_);
  window().emit(type_ + "_clear");
  restore_main_window(may_show_main);
  if (window().is_visible()) {
    hide_once_emptied();
  } else {
    end_hiding();
  }
  for (const auto& handler : hidden_handlers_) handler();
}

// Shown again, the window would begin with a picture it showed before, so it stays on the screen
// until the emptied page has reached the X server, and the engine has gone on a few frames: it
// hands a frame on in steps of its own, and a window hidden before they are done comes back with
// the frame before. Meanwhile the pointer goes through it, and a capture waits (`when_hidden`).
void CapturePanel::hide_once_emptied() {
  const int hiding = ++hidings_;
  hiding_ = true;
  window().set_ignore_cursor_events(true);
  tasks_.run([id = window().native_id()] { return platform::wait_until_emptied(id); },
             [this, hiding](const Result<>& emptied) {
               if (hiding != hidings_) return;
               if (!emptied) log::warn("[hide_fullscreen_panel] {}: {}", type_, emptied.error());
               window().after_frames(kFramesAfterEmptied, [this, hiding] { leave_screen(hiding); });
               // A page that is hung or gone draws no frames.
               tasks_.after(kMostFrameWait, [this, hiding] { leave_screen(hiding); });
             });
}

void CapturePanel::leave_screen(int hiding) {
  if (hiding != hidings_) return;
  const int left = ++hidings_;
  window().hide();
  if (waits_ == Waits::kShrunk) window().set_bounds(hidden_bounds(window().bounds()));
  if (waiting_.empty()) return end_hiding();
  // What waits is a capture, which must not find the panel on the screen.
  tasks_.run(platform::wait_until_composited, [this, left](const Result<>&) {
    if (left == hidings_) end_hiding();
  });
}

void CapturePanel::end_hiding() {
  hiding_ = false;
  // Filled in while on the screen, the hole of a recording would flash what the window held there.
  window().cut_out({});
  window().set_ignore_cursor_events(false);
  for (auto& then : std::exchange(waiting_, {})) then();
}

void CapturePanel::when_hidden(std::function<void()> then) {
  if (!hiding_) return then();
  log::info("[hide_fullscreen_panel] {} 离开屏幕后继续", type_);
  waiting_.push_back(std::move(then));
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
  if (hiding_) {
    // The page is gone, and will empty nothing.
    ++hidings_;
    window().hide();
    end_hiding();
  }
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
    : screenshot("screenshot", WindowKind::kScreenshotPanel, CapturePanel::Waits::kFullSize,
                 windows, store, tasks),
      recording("screen_recording", WindowKind::kRecordingPanel, CapturePanel::Waits::kShrunk,
                windows, store, tasks),
      scroll("scroll_screenshot", WindowKind::kScrollPanel, CapturePanel::Waits::kShrunk, windows,
             store, tasks) {}

CapturePanel* CapturePanels::of(const Window& window) {
  for (CapturePanel* panel : all()) {
    if (&panel->window() == &window) return panel;
  }
  return nullptr;
}

void CapturePanels::when_hidden(std::function<void()> then) {
  screenshot.when_hidden([this, then = std::move(then)]() mutable {
    recording.when_hidden(
        [this, then = std::move(then)]() mutable { scroll.when_hidden(std::move(then)); });
  });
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
