#include "features/preview/preview.h"

#include <nlohmann/json.hpp>

#include "features/pin/pins.h"
#include "shell/commands.h"
#include "shell/permissions.h"

namespace korvo::preview {
namespace {

Json payload_of(const PreviewData& data) {
  return {{"imgUrl", data.img_url},
          {"imageName", data.image_name},
          {"mode", data.mode},
          {"fromPin", data.from_pin ? Json(*data.from_pin) : Json()},
          {"realPath", data.real_path}};
}

}  // namespace

void Preview::add_commands(Commands& commands) {
  commands.sync("show_preview_window", {"imgUrl", "imageName", "mode", "fromPin", "realPath"},
                [this](std::string url, std::string name, std::string mode,
                       std::optional<bool> from_pin, PathInScope file) -> Result<> {
                  // The editor reads and writes beside it.
                  if (!file.resolved) return fail("打开预览失败: {}", file.resolved.error());
                  show_preview_window({url, name, mode, from_pin, file.given.string()});
                  return {};
                });
  commands.sync("show_other_image", {"opType", "imageUrl"},
                [this](std::string direction, std::string url) {
                  context_.windows.emit_to(WindowKind::kMain, "set_other_image",
                                           {{"opType", direction}, {"imageUrl", url}});
                });
  commands.sync("handle_window_action", {"action"}, [this](Caller caller, std::string action) {
    return handle_window_action(caller.label, action);
  });
}

void Preview::show_preview_window(PreviewData data) {
  const bool is_loading = waiting_.has_value();
  waiting_ = std::move(data);

  Window* window = context_.windows.find(WindowKind::kPreview);
  if (!window) {
    Window& built = context_.windows.build(WindowKind::kPreview);
    built.once("page_loaded", [this](Window& loaded) {
      present(loaded);
      loaded.focus();
    });
    built.on_closed([this] { set_pin_aside({}); });
  } else if (!is_loading) {
    present(*window);
  }
}

void Preview::present(Window& window) {
  const PreviewData data = *std::exchange(waiting_, {});
  const bool from_pin = data.from_pin.value_or(false);
  set_pin_aside(from_pin ? pin::label_of(data.image_name) : "");
  context_.registry.emit_all("set_preview_data", payload_of(data));
  window.show();
  window.unminimize();
  if (from_pin) window.focus();
}

// A pin floats above all windows, and so would cover its own editor. The one before it comes back.
void Preview::set_pin_aside(std::string label) {
  if (Window* earlier = context_.windows.find(pin_aside_)) earlier->show();
  pin_aside_ = std::move(label);
  if (Window* pin = context_.windows.find(pin_aside_)) pin->hide();
}

Result<> Preview::handle_window_action(const std::string& label, const std::string& action) {
  if (action != "minimize" && action != "maximize") return fail("Invalid action");
  return context_.registry.require(label).map([&](Window* window) {
    action == "minimize" ? window->minimize() : window->toggle_maximize();
  });
}

}  // namespace korvo::preview
