#include "windows/messages.h"

#include <deque>
#include <vector>

#include "shell/commands.h"
#include "windows/windows.h"

namespace korvo {
namespace {

class MessageWindows final : public Messages {
 public:
  MessageWindows(Windows& windows, WindowRegistry& registry)
      : windows_(windows), registry_(registry) {}

  void show_toast_window(ToastData toast) override {
    Window& built = windows_.build(WindowKind::kToast);
    unshown_.push_back({built.label(), std::move(toast)});
    built.once("page_loaded", [this](Window& window) { appear(window); });
  }

  void show_modal_window(const std::string& label, ModalData modal) override {
    if (Window* open = windows_.find(label)) return open->focus();
    if (label == kInstalledModal) {
      if (Window* outdated = windows_.find(kInstallingModal)) outdated->close();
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
  struct Unshown {
    std::string label;
    ToastData toast;
  };

  // Messages go out in the order they were asked for. A toast whose page is still loading has
  // been overtaken: its message is sent all the same, but its window would only cover this one.
  void appear(Window& window) {
    while (!unshown_.empty()) {
      Unshown next = std::move(unshown_.front());
      unshown_.pop_front();
      // Toasts lie on top of each other, so all show the latest.
      registry_.emit_all("toast_panel",
                         {{"toastType", next.toast.type}, {"message", next.toast.message}});
      if (next.label == window.label()) break;
      if (Window* overtaken = windows_.find(next.label)) overtaken->close();
    }
    keep_above_capture(window);
    window.show();
    close_covered_toasts(window);
  }

  void keep_above_capture(Window& toast) const {
    using enum WindowKind;
    for (const WindowKind kind : {kScreenshotPanel, kRecordingPanel, kScrollPanel}) {
      const Window* panel = windows_.find(kind);
      if (panel && panel->is_visible()) toast.keep_above(*panel);
    }
  }

  // Each window costs a process. The one just below the newest stays, so that there is no gap
  // while the newest is being painted; those still loading above it are newer still.
  void close_covered_toasts(const Window& newest) {
    std::vector<Window*> below;
    for (Window* toast : registry_.with_prefix(window_row(WindowKind::kToast).label)) {
      if (toast->label() < newest.label()) below.push_back(toast);
    }
    for (std::size_t index = 0; index + 1 < below.size(); ++index) below[index]->close();
  }

  Windows& windows_;
  WindowRegistry& registry_;
  std::deque<Unshown> unshown_;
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
