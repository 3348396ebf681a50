#include "features/ai_dialog/ai_dialog.h"

#include "base/log.h"
#include "shell/commands.h"

namespace korvo::ai_dialog {
namespace {

void open_ai_dialog_event(Context& context, Json data) {
  Window& dialog = context.windows.build(WindowKind::kAiDialog);
  data["label"] = dialog.label();
  dialog.once("ai_dialog_window_loaded", [data = std::move(data)](Window& window) {
    window.emit("dialog_data", data);
    window.show();
    window.focus();
  });
}

void close_ai_dialog_window(Context& context, const std::string& label) {
  log::info("[close_ai_dialog_window] {}", label);
  if (context.store.flag(label + "_is_toped")) return;
  Window* dialog = context.windows.find(label);
  if (!dialog) return log::warn("[close_ai_dialog_window] 未找到窗口: {}", label);
  dialog->close();
  log::info("[close_ai_dialog_window] 关闭窗口: {}", label);
}

}  // namespace

void add_commands(Commands& commands, Context& context) {
  commands.sync("open_ai_dialog_event", {"actionType", "base64Data", "qrcodeList"},
                [&](std::string action, std::string image, std::string codes) {
                  open_ai_dialog_event(context, {{"actionType", action},
                                                 {"base64Data", std::move(image)},
                                                 {"qrcodeList", codes}});
                });
  commands.sync("close_ai_dialog_window", {"label"},
                [&](std::string label) { close_ai_dialog_window(context, label); });
}

}  // namespace korvo::ai_dialog
