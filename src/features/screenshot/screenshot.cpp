#include "features/screenshot/screenshot.h"

#include <future>

#include <fmt/ranges.h>

#include "base/clock.h"
#include "base/log.h"
#include "features/screenshot/snap_targets.h"
#include "shell/commands.h"
#include "windows/context.h"

namespace korvo::screenshot {
namespace {

constexpr char kTag[] = "[截图][open_screenshot_event]";

// The page paints the very pixels that the crops read: nothing is encoded or copied for it.
MemoryFiles::File raw_pixels(const imaging::SharedImage& image) {
  const auto pixels = image->pixels();
  return {"application/octet-stream",
          {reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()},
          image};
}

}  // namespace

// All that the panel needs, made on a worker.
struct Screenshot::Shot {
  imaging::Image desktop;
  Json window_positions;
  std::unique_ptr<platform::Cover> cover;
};

Screenshot::Screenshot(Context& context)
    : context_(context), frozen_(context.tasks, context.folders.temp) {
  context.panels.screenshot.on_hide_requested([this] {
    context_.memory_files.withdraw(pixels_name_);
    cover_.reset();
  });
}

void Screenshot::open(const std::string& from) {
  CapturePanel& panel = context_.panels.screenshot;
  const auto refuse = [&](std::string_view reason) {
    log::warn("{} {}", kTag, reason);
    panel.restore_main_window();
  };

  log::info("{} 开始执行截图操作，来源: {}", kTag, from);
  if (context_.store.flag("forbidden")) return refuse("禁止操作");
  if (in_progress_) return log::warn("{} 跳过重复截图", kTag);
  if (!panel.is_loaded()) return refuse("截图窗口未加载完成，无法继续操作");
  log::info("{} 截图窗口已加载完成", kTag);
  if (is_panel_up()) return;
  // The panel that was just closed must not be in the picture.
  in_progress_ = true;
  context_.panels.when_left([this, from] {
    in_progress_ = false;
    if (is_panel_up()) return;
    const platform::MonitorLayout layout = platform::current_layout(context_.display);
    log::info("{} 获取到的显示器ID列表: {}", kTag, layout.monitor_ids());
    if (layout.monitors.empty()) {
      log::warn("{} 未检测到可用显示器或屏幕ID列表为空", kTag);
      return context_.panels.screenshot.restore_main_window();
    }
    capture(layout, from);
  });
}

bool Screenshot::is_panel_up() const {
  const bool up = context_.panels.screenshot.is_open() || context_.panels.recording.is_open();
  if (up) log::info("{} 截图窗口已经显示，跳过", kTag);
  return up;
}

void Screenshot::capture(const platform::MonitorLayout& layout, const std::string& from) {
  in_progress_ = true;
  // Without a compositor the panel's window shows what it is given at once, and there is no telling
  // when its page has drawn over a cover.
  const bool covered = context_.display.has_compositor();
  const auto take = [this, layout, covered]() -> Result<Shot> {
    // Both wait mostly on the X server, and the windows are listed at the moment of the capture.
    auto listed = std::async(std::launch::async,
                             [this, &layout] { return window_positions(*window_list_, layout); });
    // A capture that failed is not tried again the other way: a hung X server would cost twice.
    if (covered) {
      auto shot = capture_covered(layout);
      if (!shot) return fail(shot.error());
      if (*shot) return Shot{std::move((*shot)->desktop), listed.get(), std::move((*shot)->cover)};
    }
    return capture_desktop(screen_, layout).map([&](imaging::Image desktop) {
      return Shot{std::move(desktop), listed.get(), nullptr};
    });
  };
  context_.tasks.run(take, [=, this](Result<Shot> shot) {
    in_progress_ = false;
    if (!shot) {
      context_.messages.error("截图失败: " + shot.error());
      return context_.panels.screenshot.restore_main_window();
    }
    // The recording panel may have opened meanwhile, and the cover goes with the shot.
    if (!is_panel_up()) show(*std::move(shot), layout, from);
  });
}

void Screenshot::show(Shot shot, const platform::MonitorLayout& layout, const std::string& from) {
  frozen_.replace({imaging::share(std::move(shot.desktop)), layout.bounds.origin()});
  // A new name each time, so that the engine cannot answer from its cache.
  pixels_name_ = fmt::format("screenshot_bg_{}.rgba", unique_timestamp_ms());
  context_.memory_files.publish(pixels_name_, raw_pixels(frozen_.current().image));

  CapturePanel& panel = context_.panels.screenshot;
  Window& window = panel.window();
  panel.cover(layout);
  window.emit("screenshot_data", {{"fileName", FrozenDesktop::kFileName},
                                  {"pixelsUrl", "korvo-file://memory/" + pixels_name_},
                                  {"label", window.label()},
                                  {"width", layout.bounds.width},
                                  {"height", layout.bounds.height},
                                  {"mainScaleFactor", layout.primary().scale_factor},
                                  {"from", from}});
  window.emit("screenshot_window_positions", shot.window_positions);
  log::info("{} 正在打开截图窗口 {}", kTag, window.label());
  panel.show_fullscreen_panel();
  if (!shot.cover) return;
  cover_ = std::move(shot.cover);
  const std::weak_ptr<platform::Cover> cover = cover_;
  // The page draws the same picture, dimmed as the cover is, so the hand-over does not show.
  panel.when_drawn_over([this, cover] {
    if (cover_ == cover.lock()) cover_.reset();
  });
}

void Screenshot::add_commands(Commands& commands) {
  commands.sync("open_screenshot_event", {"from"},
                [this](std::optional<std::string> from) { from ? open(*from) : open(); });
  commands.sync("activate_screenshot_window_by_cursor", {}, [this] {
    if (!context_.panels.screenshot.is_open()) return;
    context_.panels.screenshot.window().focus();
    log::info("[activate_screenshot_window_by_cursor] 重新聚焦Windows截图窗口");
  });
  commands.sync("switch_color_picker_mode", {"mode"}, [this](std::string mode) {
    context_.store.set_store_value("color_picker_mode", mode);
    context_.registry.emit_all("switch_color_picker_mode", mode);
  });
}

}  // namespace korvo::screenshot
