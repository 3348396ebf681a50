#include "features/video_export/editor_window.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "windows/context.h"

namespace korvo::video_export {
namespace {

Json video_crop_data(const Result<EditableRecording>& outcome) {
  const EditableRecording recording = outcome.value_or(EditableRecording{});
  return {{"success", outcome.has_value()},
          {"outputPath", recording.folder.string()},
          {"format", recording.format},
          {"duration", std::chrono::floor<std::chrono::seconds>(recording.duration).count()},
          {"width", recording.size.width},
          {"height", recording.size.height}};
}

}  // namespace

struct EditorWindow::State {
  WindowRegistry& registry;
  std::string label;
  std::stop_token closed;
  bool page_loaded = false;
  std::optional<Json> data{};

  void send_when_both_are_ready() const {
    if (page_loaded && data) registry.emit_to(label, "video_crop_data", *data);
  }
};

EditorWindow::EditorWindow(Context& context, std::function<void(EditorWindow)> on_loaded) {
  Window& window = context.windows.build(WindowKind::kVideoCrop);
  state_ = std::make_shared<State>(State{context.registry, window.label(), window.closed_token()});
  await_page(window, std::move(on_loaded));
}

std::stop_token EditorWindow::stop_token() const {
  return state_->closed;
}

void EditorWindow::await_page(Window& window, std::function<void(EditorWindow)> on_loaded) const {
  window.once("video_crop_window_loaded", [editor = *this, on_loaded](Window& loaded) {
    editor.state_->page_loaded = true;
    editor.state_->send_when_both_are_ready();
    if (on_loaded) on_loaded(editor);
    // A page that is loaded again after a crash asks anew.
    editor.await_page(loaded, {});
  });
}

void EditorWindow::deliver(Result<EditableRecording> recording) const {
  state_->data = video_crop_data(recording);
  state_->send_when_both_are_ready();
}

}  // namespace korvo::video_export
