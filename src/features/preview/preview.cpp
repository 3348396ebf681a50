#include "features/preview/preview.h"

#include <nlohmann/json.hpp>

#include "shell/commands.h"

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
                       std::optional<bool> from_pin, std::string path) {
                  show_preview_window({url, name, mode, from_pin, path});
                });
  commands.sync("show_other_image", {"opType", "imageUrl"},
                [this](std::string direction, std::string url) {
                  context_.registry.emit_to(kMainWindow, "set_other_image",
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
    context_.windows.build(WindowKind::kPreview).once("page_loaded", [this](Window& loaded) {
      present(loaded);
      loaded.focus();
    });
  } else if (!is_loading) {
    present(*window);
  }
}

void Preview::present(Window& window) {
  context_.registry.emit_all("set_preview_data", payload_of(*std::exchange(waiting_, {})));
  window.show();
  window.unminimize();
}

Result<> Preview::handle_window_action(const std::string& label, const std::string& action) {
  if (action != "minimize" && action != "maximize") return fail("Invalid action");
  return context_.registry.require(label).map([&](Window* window) {
    action == "minimize" ? window->minimize() : window->toggle_maximize();
  });
}

}  // namespace korvo::preview
