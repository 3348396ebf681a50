#include "features/pin/pins.h"

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "features/pin/pin_geometry.h"
#include "imaging/scaled_decode.h"
#include "shell/commands.h"
#include "windows/context.h"

namespace korvo::pin {

std::string label_of(const Path& file) {
  return fmt::format("{}{}", window_row(WindowKind::kPin).label, file.stem().string());
}

void Pins::pin_screenshot(imaging::Picture picture, PhysicalPoint place, const Path& auto_save_path,
                          Reply<> done) {
  log::info("[截图] pin");
  log::info("[截图] auto_save_path: {}", auto_save_path);
  const std::string name = auto_save_path.has_stem() ? auto_save_path.stem().string()
                                                     : std::to_string(unique_timestamp_ms());
  const Path file = context_.folders.pins() / (name + ".png");
  const auto selection = PhysicalRect::at(place, picture.size());

  context_.tasks.run([picture, file] { return picture.save(file); },
                     [=, this](Result<> saved) {
                       if (!saved) {
                         log::error("[截图] pin 保存图片失败: {}", saved.error());
                         return done(saved);
                       }
                       log::info("[截图] pin 保存路径: {}", file);
                       open_over(selection, file);
                       done({});
                     });
}

void Pins::open_over(PhysicalRect selection, const Path& file) {
  const double scale_factor = platform::current_layout(context_.display)
                                  .get_monitor_at_point(selection.origin())
                                  .scale_factor;
  const WindowRequest request{.label = label_of(file),
                              .bounds = window_over(selection, scale_factor)};
  context_.windows.build(WindowKind::kPin, request).set_scale_factor(scale_factor);
}

void Pins::show_pin_window(const std::string& label, const PathInScope& file, Reply<> reply) {
  // A label is kept, listed and logged for as long as the window lives.
  constexpr std::size_t kMaxLabelBytes = 8192;
  if (label.size() > kMaxLabelBytes) return reply(fail("[show_pin_window] 窗口标签过长"));
  log::info("[show_pin_window] 创建 Pin 窗口: {}", label);
  if (context_.windows.find(label)) {
    log::info("[show_pin_window] Pin 窗口已存在，显示窗口: {}", label);
    context_.windows.show_window(label);
    context_.windows.refresh_pin_window(label);
    return reply({});
  }
  context_.tasks.run(
      [file] {
        return file.resolved
            .and_then([](const Path& allowed) { return read_file(allowed, Links::kRefused); })
            // Every pixel is read, so that a damaged file is refused, yet none is kept: the
            // page shows the file.
            .and_then([](const std::string& bytes) {
              return imaging::decode_within(bytes, {1, 1});
            })
            .map(&imaging::Scaled::full);
      },
      [=, this](Result<PhysicalSize> size) {
        if (!size) {
          log::error("[show_pin_window] 打开图片失败: {}", size.error());
          return reply(fail("图片打开失败"));
        }
        const platform::Monitor monitor = platform::current_layout(context_.display).primary();
        context_.windows.build(WindowKind::kPin,
                               {.label = label, .bounds = window_centered(*size, monitor)});
        reply({});
      });
}

void Pins::add_commands(Commands& commands) {
  commands.async("show_pin_window", {"label", "imgUrl"},
                 [this](Reply<> reply, std::string label, PathInScope file) {
                   show_pin_window(label, file, std::move(reply));
                 });
}

}  // namespace korvo::pin
