#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <string>

#include "base/result.h"
#include "features/video_export/editable_recording.h"

namespace korvo {
class Window;
struct Context;
}  // namespace korvo

namespace korvo::video_export {

// A video editor that waits for its recording. Copies stand for the same window, and may outlive
// it. Main thread only.
class EditorWindow {
 public:
  // Opens the window. `on_loaded` runs once its page is ready, if it ever is.
  explicit EditorWindow(Context& context, std::function<void(EditorWindow)> on_loaded = {});

  // The page gets the recording, or the news of a failure, as soon as it is ready.
  void deliver(Result<EditableRecording> recording) const;

  // Requested when the window closes, so that the work done for it ends with it.
  std::stop_token stop_token() const;

 private:
  struct State;

  void await_page(Window& window, std::function<void(EditorWindow)> on_loaded) const;

  std::shared_ptr<State> state_;
};

}  // namespace korvo::video_export
