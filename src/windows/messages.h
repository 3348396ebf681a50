#pragma once

#include <memory>
#include <string>

namespace korvo {

class Commands;
class WindowRegistry;
class Windows;

struct ToastData {
  // "success", "error", "warning" or "info"; any other has no icon.
  std::string type;
  std::string message;
};

struct ModalData {
  std::string type;
  std::string title;
  std::string message;
};

// The modals of the recording's components, under labels that pages use too. The second, once it
// opens, closes the first.
inline constexpr char kInstallingModal[] = "modal_window_init";
inline constexpr char kInstalledModal[] = "modal_window_init_complete";

// Tells the user something, in a small window on the monitor under the cursor. Main thread only.
class Messages {
 public:
  virtual ~Messages() = default;

  virtual void show_toast_window(ToastData toast) = 0;

  // A modal that is already open under the label is only focused.
  virtual void show_modal_window(const std::string& label, ModalData modal) = 0;

  void success(std::string message) { show_toast_window({"success", std::move(message)}); }
  void warning(std::string message) { show_toast_window({"warning", std::move(message)}); }
  void error(std::string message) { show_toast_window({"error", std::move(message)}); }

  void add_commands(Commands& commands);
};

std::unique_ptr<Messages> make_messages(Windows& windows, WindowRegistry& registry);

}  // namespace korvo
