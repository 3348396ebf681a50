#pragma once

#include "base/path.h"
#include "base/tasks.h"
#include "imaging/image.h"

namespace korvo::screenshot {

// The virtual desktop at the moment of a capture.
struct DesktopCapture {
  imaging::SharedImage image;
  PhysicalPoint origin;
};

// Keeps the latest capture: in memory, where the crops read it, and as a private file that is
// written once the panel is up and removed at exit. Main thread only.
class FrozenDesktop {
 public:
  static constexpr char kFileName[] = "screenshot_bg_all.png";

  FrozenDesktop(Tasks& tasks, const Path& temp_folder);
  ~FrozenDesktop();
  FrozenDesktop(const FrozenDesktop&) = delete;

  // Without an image before the first capture.
  const DesktopCapture& current() const { return current_; }
  void replace(DesktopCapture capture);

 private:
  void write_file();

  Tasks& tasks_;
  Path file_;
  DesktopCapture current_;
  // One write at a time, so that an older capture never lands on top of a newer one.
  bool writing_ = false;
};

}  // namespace korvo::screenshot
