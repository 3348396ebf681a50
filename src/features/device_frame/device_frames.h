#pragma once

#include <string>

#include "features/device_frame/frame_cache.h"
#include "features/screenshot/delivery.h"
#include "features/screenshot/desktop_capture.h"

namespace korvo {
class Commands;
}

namespace korvo::device_frame {

// Screenshots inside the picture of a device. A computer takes a whole monitor at once; a phone
// or tablet opens as a window, and takes what lies beneath it when the user says so.
class DeviceFrames {
 public:
  DeviceFrames(Context& context, screenshot::Delivery& delivery);

  void open_chooser();

  void add_commands(Commands& commands);

 private:
  // A model with its picture from the host, or with none if it is to be drawn.
  struct Choice {
    ModelConfig model;
    imaging::SharedImage picture;
  };

  void choose(const std::string& name, bool is_mobile, PhysicalPoint cursor, Reply<> reply);
  void pc_wrap_screenshot(const Choice& choice, const platform::Monitor& monitor, Reply<> done);
  void open_mobile_wrap_window(const Choice& choice, double scale_factor, Reply<> done);
  void mobile_wrap_screenshot(const std::string& name, const std::string& label, Reply<> reply);

  Result<platform::Monitor> monitor_at(PhysicalPoint point) const;
  // Waits for our own windows to leave the screen, composes on a worker and copies the result.
  void shoot(std::function<Result<imaging::Image>()> compose, Reply<> done);

  Context& context_;
  screenshot::Delivery& delivery_;
  FrameCache cache_;
  screenshot::Screen screen_ = platform::make_screen_capture();
};

}  // namespace korvo::device_frame
