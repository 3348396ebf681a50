#include "features/scroll/scroll_screenshot.h"

#include <string_view>
#include <utility>

#include "base/log.h"
#include "features/scroll/run.h"
#include "features/scroll/run_windows.h"
#include "imaging/resize.h"
#include "platform/screen_capture.h"
#include "shell/commands.h"

namespace korvo::scroll {
namespace {

constexpr std::string_view kStepFailed = "scroll_screenshot_error";
// What the panel's page shows over the region when a join fails.
constexpr const char* kStepFailedNotice = "拼接失败，请停止滚动，并手动滚回中断的位置";

double scale_factor_of(const std::string& monitor_id, platform::Display& display) {
  for (const platform::Monitor& monitor : platform::current_layout(display).monitors) {
    if (platform::get_monitor_id(monitor) == monitor_id) return monitor.scale_factor;
  }
  return 1.0;
}

// In physical pixels from the desktop's corner. The page keeps its toolbar on one of them.
Json monitor_areas(const platform::MonitorLayout& layout) {
  Json areas = Json::array();
  for (const platform::Monitor& monitor : layout.monitors) {
    const auto [x, y] = monitor.bounds.origin() - layout.bounds.origin();
    areas.push_back(
        {{"x", x}, {"y", y}, {"width", monitor.bounds.width}, {"height", monitor.bounds.height}});
  }
  return areas;
}

// Shares the run's pixels unless it must be resized: the long picture is never copied whole.
imaging::Picture to_logical_size(const LongPicture& picture, double scale_factor) {
  if (scale_factor == 1.0) return imaging::Picture(picture.rows());
  const auto [width, height] = to_logical(picture.size(), scale_factor);
  return imaging::share(imaging::resize(picture.rows(),
                                        {static_cast<int>(width), static_cast<int>(height)},
                                        imaging::Filter::kLanczos3));
}

}  // namespace

ScrollScreenshot::ScrollScreenshot(Context& context, screenshot::Delivery& delivery)
    : context_(context), delivery_(delivery) {
  // However the panel goes, a run must not keep the wheel behind the user's back.
  context_.panels.scroll.on_hide_requested([this] {
    if (run_ || starting_) end_run();
  });
  // Should the bar's page crash, nothing else could end the run.
  context_.windows.on_built(WindowKind::kScrollBar, [this](Window& bar) {
    bar.on_closed([this] {
      if (run_) context_.panels.scroll.hide_fullscreen_panel();
    });
  });
}

ScrollScreenshot::~ScrollScreenshot() {
  if (run_) run_->stop();
}

void ScrollScreenshot::add_commands(Commands& commands) {
  commands.sync("open_scroll_screenshot_event",
                {"x", "y", "boundsWidth", "boundsHeight", "monitorIds"},
                [this](double x, double y, double width, double height, std::string monitor_ids) {
                  open_scroll_screenshot_event({x, y, width, height, std::move(monitor_ids)});
                });
  commands.async(
      "start_scroll_screenshot_event", {"screenId", "x", "y", "width", "height", "scaleFactor"},
      [this](Reply<> reply, const std::string&, int x, int y, unsigned width, unsigned height,
             double) { start_scroll_listener(to_rect(x, y, width, height), std::move(reply)); });
  commands.sync("init_open_scroll_screenshot_image_window",
                {"screenId", "x", "y", "width", "height", "scaleFactor"},
                [this](const std::string&, int x, int y, double width, double height, double) {
                  if (run_) open_scroll_image_window(context_, to_rect(x, y, width, height));
                });
  commands.sync("adjust_window_position", {"x", "y"}, [this](int x, int y) {
    adjust_window_position(context_, {x, y});
  });
  commands.sync("cancel_scroll_screenshot_event", {"isCancelScroll"},
                [this](bool paused) { set_auto_scroll_paused(paused); });
  commands.sync("stop_scroll_screenshot_event", {}, [this] { stop_scroll_listener(); });
  commands.sync("hide_scroll_screenshot_panel", {}, [this] {
    log::info("[长截图] hide_scroll_screenshot_panel");
    // Later, because the caller's own window may be among those that close.
    context_.tasks.post([this] {
      context_.registry.emit_all("scroll_screen_clear");
      end_run();
    });
  });
  commands.async("save_scroll_screenshot", {"monitorId", "actionType", "filePath", "autoSavePath"},
                 [this](Reply<> reply, std::string monitor_id, std::string action, PathInScope file,
                        PathInScope auto_save_file) {
                   save_scroll_screenshot({monitor_id, action, file, auto_save_file}, reply);
                 });
}

void ScrollScreenshot::open_scroll_screenshot_event(const Preselection& preselection) {
  context_.panels.when_left([this, preselection] { show_panel(preselection); });
}

void ScrollScreenshot::show_panel(const Preselection& preselection) {
  CapturePanel& panel = context_.panels.scroll;
  if (context_.store.flag("forbidden")) {
    log::warn("[长截图][open_scroll_screenshot_event] 禁止操作");
    return panel.restore_main_window();
  }
  if (panel.is_open() || context_.panels.screenshot.is_open()) {
    return log::info("[open_scroll_screenshot_event] 长截图窗口已经显示: {}",
                     panel.window().label());
  }
  if (!panel.is_loaded()) {
    log::warn("[open_scroll_screenshot_event] 长截图窗口未创建");
    return panel.restore_main_window();
  }
  if (const auto readable = platform::check_screen_is_readable(); !readable) {
    context_.messages.error("长截图失败: " + readable.error());
    return panel.restore_main_window();
  }
  const auto layout = platform::get_all_monitors(context_.display);
  if (layout.monitors.empty()) {
    log::warn("[open_scroll_screenshot_event] monitors.len() == 0) || screen_ids.len() == 0");
    return panel.restore_main_window();
  }

  panel.cover(layout);
  const LogicalSize page = to_logical(layout.bounds.size(), layout.main_scale_factor);
  panel.window().emit("scroll_screenshot_data", {{"label", panel.window().label()},
                                                 {"width", page.width},
                                                 {"height", page.height},
                                                 {"x", preselection.x},
                                                 {"y", preselection.y},
                                                 {"boundsWidth", preselection.width},
                                                 {"boundsHeight", preselection.height},
                                                 {"monitorId", preselection.monitor_ids},
                                                 {"monitors", monitor_areas(layout)}});
  panel.show_fullscreen_panel();
}

void ScrollScreenshot::start_scroll_listener(PhysicalRect selection, Reply<> reply) {
  stop_run();
  const PhysicalRect area =
      selection.moved_by(platform::current_layout(context_.display).bounds.origin());
  log::console("start_scroll_screenshot_event:x:{} y:{}", area.x, area.y);

  // Without a compositor the panel is opaque, and the user could not watch the content scroll
  // unless it had a hole there. A compositor would shade the region through the hole as through
  // any see-through part, and the frames taken from the screen with it, so there the panel leaves
  // the screen for the run, its frame and notices with it; the bar stays.
  CapturePanel& panel = context_.panels.scroll;
  if (context_.display.has_compositor()) {
    panel.step_aside();
  } else {
    panel.window().cut_out(selection);
  }

  const auto announce = [&context = context_](std::vector<WindowKind> kinds, std::string event) {
    return [&context, kinds, event] {
      context.tasks.post([&context, kinds, event] {
        for (const WindowKind kind : kinds) {
          if (Window* window = context.windows.find(kind)) window->emit(event);
        }
        // The panel that would show the notice over the region has left the screen.
        if (event == kStepFailed && context.panels.scroll.is_stepped_aside()) {
          context.messages.warning(kStepFailedNotice);
        }
      });
    };
  };
  // The bar learns that the automatic scrolling has stopped.
  RunListener listener{
      .on_picture_written =
          announce({WindowKind::kScrollImage}, "scroll_screenshot_image_update_event"),
      .on_step_failed =
          announce({WindowKind::kScrollPanel, WindowKind::kScrollBar}, std::string(kStepFailed))};

  // The first frame, its file and the grab of the wheel take a while, and the windows must go on
  // answering meanwhile.
  const int generation = ++generation_;
  starting_ = true;
  // The first frame must not show the chooser's handles, nor a window that went before.
  context_.panels.when_off_screen(
      area, [this, generation, area, selection, reply, listener = std::move(listener)](auto) {
        if (generation != generation_) return reply({});
        start_run(generation, area, selection, listener, reply);
      });
}

void ScrollScreenshot::start_run(int generation, PhysicalRect area, PhysicalRect selection,
                                 const RunListener& listener, const Reply<>& reply) {
  // The run before still holds the wheel and the files.
  when_stopped([=, this] {
    context_.tasks.run([&display = context_.display, &folders = context_.folders, area,
                        listener] { return Run::start(display, folders, area, listener); },
                       [this, generation, selection, reply](Result<std::shared_ptr<Run>> run) {
                         started_run(generation, selection, reply, std::move(run));
                       });
  });
}

void ScrollScreenshot::started_run(int generation, PhysicalRect selection, const Reply<>& reply,
                                   Result<std::shared_ptr<Run>> run) {
  if (generation != generation_) {
    // Called off while it started.
    if (run) stop_in_background(std::move(*run));
    return reply({});
  }
  starting_ = false;
  if (!run) {
    log::error("启动监听失败: {}", run.error());
    return reply(fail("启动监听失败: {}", run.error()));
  }
  run_ = std::move(*run);
  // A join may fail before the bar's page listens, and the page would then offer to pause
  // a run that has stopped: it starts from the run's state instead.
  open_scroll_control_bar(context_, selection)
      .once("scroll_screenshot_bar_panel_loaded", [this](Window& bar) {
        if (run_ && run_->join_failed()) bar.emit("scroll_screenshot_error");
      });
  reply({});
}

void ScrollScreenshot::set_auto_scroll_paused(bool paused) {
  log::console("暂停自动滚动{}", paused);
  if (run_) run_->set_auto_scroll_paused(paused);
  if (!paused) context_.registry.emit_all("show_scroll_tip");
}

void ScrollScreenshot::stop_scroll_listener() {
  context_.registry.emit_all("scroll_screenshot_click_stop");
  stop_run();
}

void ScrollScreenshot::stop_run() {
  ++generation_;
  starting_ = false;
  if (run_) stop_in_background(std::exchange(run_, nullptr));
}

// A step under way and the encoding of a long picture are waited for, away from the windows.
void ScrollScreenshot::stop_in_background(std::shared_ptr<Run> run) {
  ++stopping_;
  context_.tasks.run(
      [run = std::move(run)]() mutable {
        run->stop();
        // Here, and not with the task on the main thread, should this free the picture.
        run.reset();
        return Result<>{};
      },
      [this](const Result<>&) {
        if (--stopping_ > 0) return;
        for (const auto& then : std::exchange(after_stopping_, {})) then();
      });
}

void ScrollScreenshot::when_stopped(std::function<void()> then) {
  if (stopping_ == 0) return then();
  after_stopping_.push_back(std::move(then));
}

void ScrollScreenshot::end_run() {
  stop_scroll_listener();
  close_run_windows(context_);
  // Its page was emptied when it stepped aside and will not ask to be hidden.
  if (context_.panels.scroll.is_stepped_aside()) context_.panels.scroll.hide_fullscreen_panel();
}

void ScrollScreenshot::save_scroll_screenshot(const SaveRequest& request, const Reply<>& reply) {
  log::console("save_scroll_screenshot");
  if (request.action != "copy" && request.action != "saveAs") return reply({});
  if (!run_) return reply(fail("读取图片失败: 没有正在进行的长截图"));

  const Reply<> report = [this, reply, copying = request.action == "copy"](Result<> outcome) {
    if (!outcome) {
      log::error("[screenshot_crop_event][{}] Error copying image: {}", copying ? "copy" : "save",
                 outcome.error());
      context_.messages.error(copying ? "复制失败" : "保存失败");
    }
    reply(std::move(outcome));
  };
  struct Outcome {
    imaging::Picture image;
    bool ends_at_failed_join;
  };
  context_.tasks.run(
      [run = run_, scale_factor = scale_factor_of(request.monitor_id, context_.display)]() mutable {
        auto [image, ends_at_failed_join] = run->current_picture();
        // The run may have stopped meanwhile, and its last reference must not go on the main
        // thread.
        run.reset();
        return Result<Outcome>(Outcome{to_logical_size(image, scale_factor), ends_at_failed_join});
      },
      [this, request, report](Result<Outcome> picture) {
        if (!picture) return report(fail(picture.error()));
        deliver(picture->image, request, [this, report, picture](Result<> delivered) {
          if (delivered && picture->ends_at_failed_join) {
            context_.messages.warning("拼接失败，长截图只到中断的位置");
          }
          report(std::move(delivered));
        });
      });
}

void ScrollScreenshot::deliver(const imaging::Picture& picture, const SaveRequest& request,
                               const Reply<>& reply) {
  const auto auto_save = screenshot::Delivery::Target::named(request.auto_save_file);
  if (request.action == "copy") return delivery_.copy(picture, auto_save, reply);

  delivery_.save_as(picture, request.file, [=, this](Result<> saved) {
    // The gallery gets its copy even when the user's own file could not be written.
    delivery_.auto_save(picture, auto_save, [=](const Result<>&) { reply(saved); });
  });
}

}  // namespace korvo::scroll
