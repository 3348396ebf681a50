#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "features/scroll/area_capture.h"
#include "features/scroll/run_files.h"
#include "features/scroll/stitcher/stitcher.h"
#include "features/scroll/wheel_driver.h"

namespace korvo::scroll {

// Called on the run's own threads.
struct RunListener {
  std::function<void()> on_picture_written;
  std::function<void()> on_step_failed;
};

// One scroll capture, from its first frame to its stop. It owns all of its state and threads, so
// nothing of one run can reach the next.
class Run {
 public:
  // `selection` is in desktop coordinates.
  static Result<std::shared_ptr<Run>> start(platform::Display& display, const Folders& folders,
                                            PhysicalRect selection, RunListener listener);

  void set_auto_scroll_paused(bool paused) { driver_->set_auto_scroll_paused(paused); }

  struct Picture {
    LongPicture image;
    // The last frame could not be joined, so the picture ends where the user saw the notice.
    bool ends_at_failed_join = false;
  };

  // The picture down to what the area shows right now, sharing the run's own pixels. Blocks; any
  // thread may call it, also after the stop.
  Picture current_picture();

  // Whether the last frame could not be joined, so that the automatic scrolling has stopped. Does
  // not wait for a step under way.
  bool join_failed() const { return join_failed_; }

  // Gives the wheel back and removes the run's files.
  void stop();

 private:
  Run(AreaCapture capture, Stitcher stitcher, const Folders& folders, PhysicalSize live_box,
      RunListener listener);

  // False when the frame could not be joined.
  bool step();
  Result<> capture_and_stitch();

  const RunListener listener_;

  std::mutex mutex_;  // held for a whole step
  AreaCapture capture_;
  Stitcher stitcher_;
  std::optional<RunFiles> files_;  // until the stop
  std::atomic<bool> join_failed_ = false;

  std::unique_ptr<WheelDriver> driver_;
};

}  // namespace korvo::scroll
