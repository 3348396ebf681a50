#pragma once

#include <optional>
#include <string>

#include "windows/context.h"

namespace korvo::preview {

// What the page is to show. The back end only passes it on.
struct PreviewData {
  std::string img_url;
  std::string image_name;
  std::string mode;
  std::optional<bool> from_pin;
  std::string real_path;
};

// The one window in which saved pictures are viewed and edited.
class Preview {
 public:
  explicit Preview(Context& context) : context_(context) {}

  void add_commands(Commands& commands);

 private:
  void show_preview_window(PreviewData data);
  void present(Window& window);
  void set_pin_aside(std::string label);
  Result<> handle_window_action(const std::string& label, const std::string& action);

  Context& context_;
  // The latest request, for as long as the page cannot hear it.
  std::optional<PreviewData> waiting_;
  // The label of the pin that is hidden while its picture is being edited.
  std::string pin_aside_;
};

}  // namespace korvo::preview
