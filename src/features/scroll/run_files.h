#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "base/folders.h"
#include "features/scroll/stitcher/displacement.h"
#include "features/scroll/stitcher/long_picture.h"

namespace korvo::scroll {

// The two files of a run: the picture for the live window and the matcher's debug picture. They
// are encoded on a thread of their own, which skips whatever is outdated by the time it is free,
// and they are removed with this object because they show the user's screen.
class RunFiles {
 public:
  // The live window's picture is shrunk to fit `live_box`, since a window that small must not
  // hold the whole picture. `on_picture_written` is called on the files' thread.
  RunFiles(const Folders& folders, PhysicalSize live_box, std::function<void()> on_picture_written);
  ~RunFiles();

  Result<> write_picture(const LongPicture& picture) const;

  void post(LongPicture picture);
  void post(MatchAttempt attempt);

 private:
  void serve(const std::stop_token& stop);
  void save_match_debug_image(const MatchAttempt& attempt) const;

  Path picture_file_;
  Path debug_file_;
  PhysicalSize live_box_;
  std::function<void()> on_picture_written_;

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::optional<LongPicture> picture_;
  std::optional<MatchAttempt> attempt_;
  std::jthread thread_;
};

}  // namespace korvo::scroll
