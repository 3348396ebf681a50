#include "windows/capture_panel.h"

#include <algorithm>
#include <thread>

#include "base/log.h"
#include "platform/screen_capture.h"
#include "shell/commands.h"

namespace korvo {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

constexpr auto kRefocusDelay = 200ms;
// How long a page may take to draw an area clear before it is taken for one that will not.
constexpr auto kMostDrawing = 1s;
constexpr auto kLookInterval = 2ms;
// Rows as far apart as this, the first and the last included, miss nothing of a page's that
// matters here: the smallest, a handle of the selection frame, is higher.
constexpr int kRowGap = 16;
// What a page that covers its window may leave undrawn at the edges.
constexpr int kEdge = 2;
// The engine hands a frame on in steps of its own, and a window hidden before they are done comes
// back with the frame before: so many of its frames see the emptied one through.
constexpr int kFramesAfterEmptied = 4;
// A page that is hung or gone draws no frames.
constexpr auto kMostFrameWait = 500ms;
constexpr char kMainWasHidden[] = "fullscreen_closed_show_main_window";

std::vector<PhysicalRect> rows_across(PhysicalRect area) {
  std::vector<PhysicalRect> rows;
  for (int y = area.y; y < area.bottom(); y += kRowGap) rows.push_back({area.x, y, area.width, 1});
  if (!area.empty() && rows.back().y != area.bottom() - 1) {
    rows.push_back({area.x, area.bottom() - 1, area.width, 1});
  }
  return rows;
}

// Blocks until our `window` shows `opacity` throughout `area` as the compositor has it, which is
// what the screen shows from the compositor's next frame on: 0 for nothing, 255 for a page that
// covers all. Without a compositor the window system shows what it is given at once.
Result<> wait_until_drawn(platform::WindowId window, PhysicalRect area, std::uint8_t opacity) {
  const auto composed = platform::open_composed_window(window);
  if (!composed) return fail(composed.error());
  const std::vector<PhysicalRect> rows = rows_across(area);
  for (const auto deadline = std::chrono::steady_clock::now() + kMostDrawing;
       std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(kLookInterval)) {
    const auto seen = (*composed)->opacity(rows);
    if (!seen) return fail(seen.error());
    if (!*seen || std::ranges::all_of(**seen, [=](std::uint8_t pixel) { return pixel == opacity; }))
      return {};
  }
  return fail("the page has not drawn there in {} ms",
              std::chrono::milliseconds(kMostDrawing).count());
}

Result<> wait_until_drawn_clear(platform::WindowId window, PhysicalRect area) {
  return wait_until_drawn(window, area, 0);
}

}  // namespace

struct CapturePanel::Leaving {
  // Hidden, and waiting for the screen to show that.
  bool hidden = false;
  std::vector<OffScreen> waiting;
};

CapturePanel::CapturePanel(std::string type, WindowKind kind, HiddenSize hidden_size,
                           Windows& windows, Store& store, Tasks& tasks)
    : type_(std::move(type)),
      kind_(kind),
      hidden_size_(hidden_size),
      windows_(windows),
      store_(store),
      tasks_(tasks) {}

void CapturePanel::build(const platform::MonitorLayout& layout) {
  windows_.build(kind_, {.bounds = hidden_bounds(layout.bounds)})
      .set_scale_factor(layout.main_scale_factor);
}

PhysicalRect CapturePanel::hidden_bounds(PhysicalRect covered) const {
  return hidden_size_ == HiddenSize::kFull ? covered : PhysicalRect::at(covered.origin(), {1, 1});
}

void CapturePanel::cover(const platform::MonitorLayout& layout) {
  window().set_scale_factor(layout.main_scale_factor);
  window().set_bounds(layout.bounds);
}

void CapturePanel::show_fullscreen_panel() {
  // Still on the screen: it is just kept.
  if (leaving_) end_leaving();
  window().show();
  window().focus();
  log::info("[show_fullscreen_panel] 显示全屏面板: {}", window().label());
  // A menu or a window that was closing at the same time can take the focus back.
  tasks_.after(kRefocusDelay, [this] { window().focus(); });
}

void CapturePanel::step_aside() {
  log::info("[hide_fullscreen_panel] {} 让开", type_);
  stepped_aside_ = true;
  window().emit(type_ + "_clear");
  if (window().is_visible()) leave();
}

void CapturePanel::hide_fullscreen_panel(bool may_show_main) {
  log::info("[hide_fullscreen_panel] {}", type_);
  stepped_aside_ = false;
  window().emit(type_ + "_clear");
  restore_main_window(may_show_main);
  if (window().is_visible()) {
    leave();
  } else {
    end_leaving();
  }
  for (const auto& handler : hide_handlers_) handler();
}

// Shown again, the window would begin with a picture it showed before, so it stays on the screen
// until the compositor holds the emptied page, and the engine has gone on a few frames.
// Meanwhile the pointer goes through it, and whoever waits for it to go waits on.
void CapturePanel::leave() {
  auto leaving = std::make_shared<Leaving>();
  if (leaving_) leaving->waiting = std::move(leaving_->waiting);
  leaving_ = leaving;
  window().set_ignore_cursor_events(true);
  tasks_.run([id = window().native_id(),
              area = window().bounds()] { return wait_until_drawn_clear(id, area); },
             [this, leaving](const Result<>& emptied) {
               if (leaving != leaving_) return;
               if (!emptied) log::warn("[hide_fullscreen_panel] {}: {}", type_, emptied.error());
               // A take waits for it to go, and a panel kept a pixel large while hidden comes back
               // at another size, with a picture drawn anew.
               if (stepped_aside_ && hidden_size_ == HiddenSize::kOnePixel)
                 return go_off_screen(leaving);
               window().after_frames(kFramesAfterEmptied,
                                     [this, leaving] { go_off_screen(leaving); });
               tasks_.after(kMostFrameWait, [this, leaving] { go_off_screen(leaving); });
             });
}

void CapturePanel::go_off_screen(const std::shared_ptr<Leaving>& leaving) {
  if (leaving != leaving_ || leaving->hidden) return;
  leaving->hidden = true;
  const PhysicalRect covered = window().bounds();
  window().hide();
  if (hidden_size_ == HiddenSize::kOnePixel) window().set_bounds(hidden_bounds(covered));
  if (leaving->waiting.empty()) return end_leaving();
  // What waits is a capture, which must not find the panel on the screen.
  windows_.hidden().when_off_screen([this, leaving] {
    if (leaving == leaving_) end_leaving();
  });
}

void CapturePanel::end_leaving() {
  const std::shared_ptr<Leaving> left = std::exchange(leaving_, nullptr);
  // Filled in while on the screen, the hole of a recording would flash what the window held there.
  window().cut_out({});
  window().set_ignore_cursor_events(false);
  if (!left) return;
  const auto now = Clock::now();
  for (const auto& then : left->waiting) then(now);
}

void CapturePanel::when_drawn_over(std::function<void()> then) {
  tasks_.run(
      [id = window().native_id(), area = window().bounds()]() -> Result<> {
        // Inside its edges, which a page at a fractional scale may leave a pixel short of.
        const PhysicalRect inside{area.x + kEdge, area.y + kEdge, area.width - 2 * kEdge,
                                  area.height - 2 * kEdge};
        if (auto drawn = wait_until_drawn(id, inside, 255); !drawn) return drawn;
        return platform::wait_for_compositor({});
      },
      [this, then = std::move(then)](const Result<>& drawn) {
        if (!drawn) log::warn("[{}] 页面未见画满: {}", type_, drawn.error());
        then();
      });
}

void CapturePanel::when_off_screen(PhysicalRect area, OffScreen then) {
  if (leaving_) {
    log::info("[hide_fullscreen_panel] {} 离开屏幕后继续", type_);
    return leaving_->waiting.push_back(std::move(then));
  }
  if (!window().is_visible()) return then(Clock::now());
  tasks_.run(
      [id = window().native_id(), area]() -> Result<Clock::time_point> {
        if (auto clear = wait_until_drawn_clear(id, area); !clear) return fail(clear.error());
        return platform::wait_for_compositor(area).map([] { return Clock::now(); });
      },
      [this, then = std::move(then)](const Result<Clock::time_point>& seen) {
        if (!seen) log::warn("[{}] 区域未见清空: {}", type_, seen.error());
        then(seen.value_or(Clock::now()));
      });
}

void CapturePanel::restore_main_window(bool may_show_main) {
  if (!store_.flag(kMainWasHidden)) return;
  if (may_show_main) windows_.find(WindowKind::kMain)->show();
  store_.set_deferred(kMainWasHidden, false);
}

void CapturePanel::on_hide_requested(std::function<void()> handler) {
  hide_handlers_.push_back(std::move(handler));
}

void CapturePanel::reload() {
  loaded_ = false;
  if (is_open()) hide_fullscreen_panel();
  if (leaving_) {
    // The page is gone, and will empty nothing.
    window().hide();
    end_leaving();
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
    : windows(windows),
      screenshot("screenshot", WindowKind::kScreenshotPanel, CapturePanel::HiddenSize::kFull,
                 windows, store, tasks),
      recording("screen_recording", WindowKind::kRecordingPanel,
                CapturePanel::HiddenSize::kOnePixel, windows, store, tasks),
      scroll("scroll_screenshot", WindowKind::kScrollPanel, CapturePanel::HiddenSize::kOnePixel,
             windows, store, tasks) {}

CapturePanel* CapturePanels::of_type(const std::string& type) {
  for (CapturePanel* panel : all()) {
    if (panel->type() == type) return panel;
  }
  return nullptr;
}

CapturePanel* CapturePanels::of(const Window& window) {
  for (CapturePanel* panel : all()) {
    if (&panel->window() == &window) return panel;
  }
  return nullptr;
}

void CapturePanels::when_left(std::function<void()> then) {
  for (CapturePanel* panel : all()) {
    if (!panel->is_leaving()) continue;
    return panel->when_off_screen(panel->window().bounds(),
                                  [this, then = std::move(then)](auto) { when_left(then); });
  }
  windows.hidden().when_off_screen(std::move(then));
}

void CapturePanels::when_off_screen(PhysicalRect area, CapturePanel::OffScreen then) {
  const auto last = [this, area, then = std::move(then)](auto) mutable {
    scroll.when_off_screen(area, [this, then = std::move(then)](auto) {
      windows.hidden().when_off_screen([then] { then(Clock::now()); });
    });
  };
  screenshot.when_off_screen(area, [this, area, last = std::move(last)](auto) mutable {
    recording.when_off_screen(area, std::move(last));
  });
}

void CapturePanels::add_commands(Commands& commands, WindowRegistry& registry) {
  for (CapturePanel* panel : all()) panel->add_commands(commands, registry);
  commands.sync("hide_fullscreen_panel", {"panelType", "flag"},
                [this](std::string type, std::string flag) -> Result<> {
                  CapturePanel* panel = of_type(type);
                  if (!panel) return fail("未知的面板类型: {}", type);
                  panel->hide_fullscreen_panel(flag.empty());
                  return {};
                });
}

}  // namespace korvo
