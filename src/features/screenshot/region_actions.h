#pragma once

#include <functional>
#include <string>

#include "features/pin/pins.h"
#include "features/screenshot/delivery.h"
#include "features/screenshot/region.h"
#include "features/screenshot/screenshot.h"

namespace korvo::screenshot {

// The commands that act on a selection: copy, save or pin it, hand it to a page, read its codes.
class RegionActions {
 public:
  // What a part of the desktop shows right now, beneath the panel that asks. Blocks.
  using LiveCapture = Result<imaging::Image> (*)(PhysicalRect);

  RegionActions(Context& context, const Screenshot& screenshot, Delivery& delivery, pin::Pins& pins,
                LiveCapture capture_live)
      : context_(context),
        screenshot_(screenshot),
        delivery_(delivery),
        pins_(pins),
        capture_live_(capture_live) {}

  void add_commands(Commands& commands);

 private:
  // How the user chose to end the screenshot.
  struct Order {
    std::string action;
    PathInScope file;
    PathInScope auto_save_path;
  };

  Region locate(const std::string& monitor_id, PhysicalRect area) const;
  // Once the screen shows the region without our panels, where the page asks for what it shows.
  void when_shown_as_is(const std::string& monitor_id, PhysicalRect area,
                        std::function<void()> then);
  void finish(Region region, std::string mask, Order order, Reply<> reply);
  void deliver(const imaging::Picture& picture, PhysicalPoint place, const Order& order,
               Reply<> reply);
  void report(const Order& order, const Result<>& outcome);

  Context& context_;
  const Screenshot& screenshot_;
  Delivery& delivery_;
  pin::Pins& pins_;
  LiveCapture capture_live_;
};

}  // namespace korvo::screenshot
