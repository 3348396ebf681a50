#pragma once

#include <functional>
#include <memory>
#include <string>

#include "features/screenshot/delivery.h"
#include "windows/context.h"

namespace korvo::scroll {

class Run;
struct RunListener;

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

  // Once the windows that we hid, a screenshot panel handing over included, have left the screen.
  void open_scroll_screenshot_event(const Preselection& preselection);

 private:
  void show_panel(const Preselection& preselection);
  struct SaveRequest {
    std::string monitor_id;
    std::string action;
    PathInScope file;
    PathInScope auto_save_file;
  };

  void start_scroll_listener(PhysicalRect selection, Reply<> reply);
  // Once no panel nor any window that we hid shows anything in `area`.
  void start_run(int generation, PhysicalRect area, PhysicalRect selection,
                 const RunListener& listener, const Reply<>& reply);
  void started_run(int generation, PhysicalRect selection, const Reply<>& reply,
                   Result<std::shared_ptr<Run>> run);
  void set_auto_scroll_paused(bool paused);
  void stop_scroll_listener();
  void stop_run();
  void stop_in_background(std::shared_ptr<Run> run);
  void when_stopped(std::function<void()> then);
  void end_run();

  void save_scroll_screenshot(const SaveRequest& request, const Reply<>& reply);
  void deliver(const imaging::Picture& picture, const SaveRequest& request, const Reply<>& reply);

  Context& context_;
  screenshot::Delivery& delivery_;
  std::shared_ptr<Run> run_;
  // Moves on at every start and stop, so that a start that finishes late knows it was called off.
  int generation_ = 0;
  bool starting_ = false;
  // Runs that are stopping, and hold the wheel and their files until they have; and what waits
  // for all of them to be done.
  int stopping_ = 0;
  std::vector<std::function<void()>> after_stopping_;
};

}  // namespace korvo::scroll
