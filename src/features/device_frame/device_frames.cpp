#include "features/device_frame/device_frames.h"

#include "base/log.h"
#include "features/device_frame/chooser.h"
#include "features/device_frame/composition.h"
#include "features/device_frame/drawing/frame.h"
#include "imaging/codec.h"
#include "shell/commands.h"
#include "windows/context.h"

namespace korvo::device_frame {
namespace {

using imaging::Image;
using imaging::SharedImage;

SharedImage or_drawn(SharedImage picture, const ModelConfig& model, const Layout& layout) {
  return picture ? picture : imaging::share(draw_frame(model, layout));
}

}  // namespace

DeviceFrames::DeviceFrames(Context& context, screenshot::Delivery& delivery)
    : context_(context),
      delivery_(delivery),
      cache_{context.folders.wrappers(), context.deployment.static_host,
             context.tasks.stop_token()} {}

void DeviceFrames::open_chooser() {
  // After a screenshot panel that hands over to it.
  context_.panels.when_left([this] { device_frame::open_chooser(context_); });
}

void DeviceFrames::choose(const std::string& name, bool is_mobile, PhysicalPoint cursor,
                          Reply<> reply) {
  log::info("带壳截图选择模型: {}", name);
  // The user sees the failure; the chooser, told of it, stays hidden for the next try.
  const Reply<> end = [=, this](Result<> outcome) {
    if (!outcome) {
      log::error("{}: {}", is_mobile ? "手机带壳截图窗口打开失败" : "PC带壳截图失败",
                 outcome.error());
      context_.messages.error(is_mobile ? "手机带壳截图窗口打开失败" : "带壳截图失败");
    } else if (!is_mobile) {
      log::info("PC带壳截图成功: {}", name);
    }
    reply(outcome);
  };
  const Result<ModelConfig> model = find_model(name);
  if (!model) return end(fail(model.error()));

  const auto go_on = [=, this](Result<SharedImage> picture) {
    if (!picture) {
      context_.messages.error(picture.error());
      return reply(fail(picture.error()));
    }
    const Result<platform::Monitor> monitor = monitor_at(cursor);
    if (!monitor) return reply(fail(monitor.error()));
    log::info("显示器: {}", platform::get_monitor_id(*monitor));
    if (is_mobile) return open_mobile_wrap_window({*model, *picture}, monitor->scale_factor, end);
    pc_wrap_screenshot({*model, *picture}, *monitor, end);
  };
  context_.tasks.run([this, model] { return cache_.fetch(*model); }, go_on);
}

void DeviceFrames::pc_wrap_screenshot(const Choice& choice, const platform::Monitor& monitor,
                                      Reply<> done) {
  log::info("PC带壳截图: {}", choice.model.name);
  log::info("model: {}", choice.model.name);
  const Layout layout = desktop_layout(choice.model, monitor.scale_factor);
  const auto compose = [=, this] {
    return screenshot::capture_with_timeout(screen_, monitor.bounds).map([&](const Image& capture) {
      return compose_desktop(capture, *or_drawn(choice.picture, choice.model, layout), layout);
    });
  };
  shoot(compose, [name = choice.model.name, done](Result<> copied) {
    if (copied) log::info("带壳全屏截图成功 {}", name);
    done(copied);
  });
}

void DeviceFrames::open_mobile_wrap_window(const Choice& choice, double scale_factor,
                                           Reply<> done) {
  const ModelConfig& model = choice.model;
  log::info("手机带壳截图: {}", model.name);
  const auto picture_file = [=, this]() -> Result<Path> {
    if (choice.picture) return cache_.file_of(model);
    // Apart from the cache, where it would stand in the way of a host that is set later.
    const Path file = cache_.folder / "drawn" / model.name;
    return imaging::save(draw_frame(model, mobile_layout(model, scale_factor)), file).map([&] {
      return file;
    });
  };
  context_.tasks.run(picture_file, [=, this](Result<Path> file) {
    if (!file) return done(fail(file.error()));
    const WindowRequest request{.size = LogicalSize{model.frame_width, model.frame_height}};
    context_.windows.build(WindowKind::kMobileWrap, request)
        .once("page_loaded", [=](Window& window) {
          window.focus();
          window.emit("mobile_wrap_path", {{"wrapName", model.name}, {"wrapPath", file->string()}});
        });
    done({});
  });
}

void DeviceFrames::mobile_wrap_screenshot(const std::string& name, const std::string& label,
                                          Reply<> reply) {
  log::info("手机带壳截图确认: {}", name);
  const Window* window = context_.windows.find(label);
  if (!window) return reply(fail("未找到手机模型窗口"));
  const PhysicalRect bounds = window->bounds();
  log::info("inner_position: {}, {}", bounds.x, bounds.y);

  // The page does not look at the answer, and is about to be closed.
  const Reply<> end = [this, reply](Result<> outcome) {
    if (!outcome) {
      log::error("手机带壳截图失败: {}", outcome.error());
      context_.messages.error("带壳截图失败");
    }
    reply(outcome);
  };
  const Result<platform::Monitor> monitor = monitor_at(bounds.center());
  if (!monitor) return end(fail(monitor.error()));
  log::info("monitor: {}", platform::get_monitor_id(*monitor));
  context_.windows.close_panel(label);

  const Result<ModelConfig> model = find_model(name);
  if (!model) return end(fail(model.error()));
  const Layout layout = mobile_layout(*model, monitor->scale_factor);
  const auto compose = [=, this]() -> Result<Image> {
    auto capture =
        screenshot::capture_with_timeout(screen_, layout.screen.moved_by(bounds.origin()));
    if (!capture) return capture;
    return cache_.fetch(*model).map([&](SharedImage picture) {
      return compose_mobile(*std::move(capture), *or_drawn(picture, *model, layout), *model,
                            layout);
    });
  };
  shoot(compose, end);
}

Result<platform::Monitor> DeviceFrames::monitor_at(PhysicalPoint point) const {
  const platform::MonitorLayout layout = platform::current_layout(context_.display);
  if (const platform::Monitor* monitor = layout.find(point)) return *monitor;
  log::error("未找到对应的显示器");
  return fail("未找到对应的显示器");
}

void DeviceFrames::shoot(std::function<Result<Image>()> compose, Reply<> done) {
  context_.panels.when_left([=, this] {
    context_.tasks.run(compose, [=, this](Result<Image> framed) {
      if (!framed) return done(fail(framed.error()));
      delivery_.copy(imaging::share(*std::move(framed)), delivery_.new_gallery_file(), done);
    });
  });
}

void DeviceFrames::add_commands(Commands& commands) {
  commands.sync("open_choose_wrap_event", {}, [this] { open_chooser(); });
  commands.async("choose_wrap_event", {"wrapName", "isMobile", "cursorX", "cursorY"},
                 [this](Reply<> reply, std::string name, bool is_mobile, int x, int y) {
                   choose(name, is_mobile, {x, y}, std::move(reply));
                 });
  commands.async("mobile_wrap_screenshot_event", {"wrapName", "label"},
                 [this](Reply<> reply, std::string name, std::string label) {
                   mobile_wrap_screenshot(name, label, std::move(reply));
                 });
}

}  // namespace korvo::device_frame
