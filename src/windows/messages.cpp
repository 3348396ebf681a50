#include "windows/messages.h"

#include "shell/commands.h"
#include "windows/windows.h"

namespace korvo {
namespace {

class MessageWindows final : public Messages {
 public:
  MessageWindows(Windows& windows, WindowRegistry& registry)
      : windows_(windows), registry_(registry) {}

  void show_toast_window(ToastData toast) override {
    latest_toast_ = std::move(toast);
    // Each window costs a process, and a burst of failures must not start hundreds.
    if (windows_.find(loading_toast_)) return;
    Window& built = windows_.build(WindowKind::kToast);
    loading_toast_ = built.label();
    built.once("page_loaded", [this](Window& window) {
      loading_toast_.clear();
      // Toasts lie on top of each other, so all show the latest.
      registry_.emit_all("toast_panel",
                         {{"toastType", latest_toast_.type}, {"message", latest_toast_.message}});
      keep_above_capture(window);
      window.show();
      close_covered_toasts();
    });
  }

  void show_modal_window(const std::string& label, ModalData modal) override {
    if (Window* open = windows_.find(label)) return open->focus();
    if (label == "modal_window_init_complete") {
      if (Window* outdated = windows_.find("modal_window_init")) outdated->close();
    }
    windows_.build(WindowKind::kModal, {.label = label})
        .once("page_loaded", [modal](Window& window) {
          window.emit(
              "modal_panel",
              {{"modalType", modal.type}, {"title", modal.title}, {"message", modal.message}});
          window.show();
        });
  }

 private:
  void keep_above_capture(Window& toast) const {
    using enum WindowKind;
    for (const WindowKind kind : {kScreenshotPanel, kRecordingPanel, kScrollPanel}) {
      const Window* panel = windows_.find(kind);
      if (panel && panel->is_visible()) toast.keep_above(*panel);
    }
  }

  // The one before the newest stays, so that there is no gap while the newest is being painted.
  void close_covered_toasts() {
    const auto oldest_first = registry_.with_prefix(window_row(WindowKind::kToast).label);
    for (std::size_t index = 0; index + 2 < oldest_first.size(); ++index)
      oldest_first[index]->close();
  }

  Windows& windows_;
  WindowRegistry& registry_;
  ToastData latest_toast_;
  std::string loading_toast_;
};

}  // namespace

void Messages::add_commands(Commands& commands) {
  commands.sync("show_toast_window", {"toastType", "message", "monitorId"},
                [this](std::string type, std::string message, std::string) {
                  show_toast_window({type, message});
                });
  commands.sync("show_modal_window", {"modalType", "title", "message", "monitorId", "label"},
                [this](std::string type, std::string title, std::string message, std::string,
                       std::string label) {
                  show_modal_window(label, {type, title, message});
                });
}

std::unique_ptr<Messages> make_messages(Windows& windows, WindowRegistry& registry) {
  return std::make_unique<MessageWindows>(windows, registry);
}

}  // namespace korvo
