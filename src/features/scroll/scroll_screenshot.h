#pragma once

#include <memory>
#include <string>

#include "features/screenshot/delivery.h"
#include "windows/context.h"

namespace korvo::scroll {

class Run;

// The scroll screenshot as the pages see it: its panel, at most one run, and that run's result.
class ScrollScreenshot {
 public:
  // A region to start with, in the page's pixels, and the panel that may draw.
  struct Preselection {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::string monitor_ids = "None";
  };

  ScrollScreenshot(Context& context, screenshot::Delivery& delivery);
  ~ScrollScreenshot();

  void add_commands(Commands& commands);

  void open_scroll_screenshot_event(const Preselection& preselection);

 private:
  struct SaveRequest {
    std::string monitor_id;
    std::string action;
    Path file;
    Path auto_save_file;
  };

  Result<> start_scroll_listener(PhysicalRect selection);
  void set_auto_scroll_paused(bool paused);
  void stop_scroll_listener();
  void end_run();

  void save_scroll_screenshot(const SaveRequest& request, const Reply<>& reply);
  void deliver(const imaging::Picture& picture, const SaveRequest& request, const Reply<>& reply);

  Context& context_;
  screenshot::Delivery& delivery_;
  std::shared_ptr<Run> run_;
};

}  // namespace korvo::scroll
