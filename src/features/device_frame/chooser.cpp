#include "features/device_frame/chooser.h"

#include <map>

#include "base/log.h"
#include "features/device_frame/drawing/frame.h"
#include "imaging/png.h"
#include "windows/context.h"

namespace korvo::device_frame {
namespace {

// By the names that the static host gives them.
using Previews = std::map<std::string, MemoryFiles::File>;

Result<Previews> draw_previews() {
  Previews previews;
  for (const ModelConfig& model : all_models()) {
    auto png = imaging::encode_png(draw_preview(model));
    if (!png) return fail(png.error());
    previews[Path(model.name).stem().string() + "_preview.png"] =
        MemoryFiles::File::of("image/png", *std::move(png));
  }
  return previews;
}

}  // namespace

void open_chooser(Context& context) {
  log::info("构建选壳窗口");
  // A choice that failed leaves the window hidden.
  if (Window* window = context.windows.find(WindowKind::kChooseWrap)) {
    log::info("选壳窗口已存在，将其显示");
    const PhysicalRect bounds = window->bounds();
    const auto monitor =
        platform::current_layout(context.display).get_monitor_at_point(bounds.center());
    window->set_bounds(centered_in(monitor.bounds, bounds.size()));
    context.windows.show_window(window->label());
    return;
  }
  context.tasks.run(draw_previews, [&context](Result<Previews> previews) {
    if (!previews) return log::error("带壳截图预览绘制失败: {}", previews.error());
    Window& window = context.windows.build(WindowKind::kChooseWrap);
    for (const auto& [name, file] : *previews) {
      context.memory_files.publish(name, file);
      window.on_closed([&context, name = name] { context.memory_files.withdraw(name); });
    }
  });
}

}  // namespace korvo::device_frame
