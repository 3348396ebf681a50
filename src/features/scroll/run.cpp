#include "features/scroll/run.h"

#include <chrono>

#include <fmt/chrono.h>

#include "base/files.h"
#include "base/log.h"
#include "features/scroll/placement.h"
#include "platform/system.h"

namespace korvo::scroll {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kOverloadedCapture{6};

}  // namespace

Run::Run(AreaCapture capture, Stitcher stitcher, const Folders& folders, PhysicalSize live_box,
         RunListener listener)
    : listener_(std::move(listener)),
      capture_(std::move(capture)),
      stitcher_(std::move(stitcher)),
      files_(std::in_place, folders, live_box, listener_.on_picture_written) {}

Result<std::shared_ptr<Run>> Run::start(platform::Display& display, const Folders& folders,
                                        PhysicalRect selection, RunListener listener) {
  if (const auto made = make_folder(folders.scroll_screenshot()); !made) {
    return fail("无法创建 ScrollScreenshot 目录: {}", made.error());
  }

  const auto layout = platform::current_layout(display);
  const auto area = fit_to_desktop(selection, layout);
  auto capture = area.and_then(&AreaCapture::start);
  auto first_frame = capture.and_then(&AreaCapture::capture_screen_by_area);
  if (!first_frame) return fail("截图失败: {}", first_frame.error());
  log::console("绘制选区x:{},y:{},width:{},height:{}", area->x, area->y, area->width, area->height);

  const PhysicalSize live_box = live_picture_box(*area, live_picture_scale(*area, layout));
  const std::shared_ptr<Run> run(new Run(std::move(*capture),
                                         {std::move(*first_frame), layout.main_scale_factor},
                                         folders, live_box, std::move(listener)));
  if (const auto written = run->files_->write_picture(run->stitcher_.picture()); !written) {
    return fail("保存截图失败: {}", written.error());
  }

  auto driver = WheelDriver::start(display, platform::make_wheel_hook, *area,
                                   std::bind_front(&Run::step, run.get()));
  if (!driver) return fail(driver.error());
  run->driver_ = std::move(*driver);
  log::console("滚动监听器已启动");
  return run;
}

Run::Picture Run::current_picture() {
  step();
  const std::scoped_lock lock(mutex_);
  return {stitcher_.picture(), join_failed_};
}

void Run::stop() {
  log::console("开始停止所有截图线程...");
  driver_.reset();
  const std::scoped_lock lock(mutex_);
  files_.reset();
  log::console("已停止滚动监听");
}

bool Run::step() {
  const std::scoped_lock lock(mutex_);
  if (!files_) return true;
  if (const auto done = capture_and_stitch(); !done) {
    log::error("[长截图] {}", done.error());
    listener_.on_step_failed();
  }
  // The strip that a step adds to the picture stays, and the step's own buffers around it are
  // freed; the allocator would keep those holes, a little more at every step, for the whole run.
  platform::return_free_memory();
  // Scrolling on would only take the content further from where the picture ends.
  return !join_failed_;
}

Result<> Run::capture_and_stitch() {
  log::info("[长截图]开始执行截图...");
  const auto started = Clock::now();
  auto frame = capture_.capture_screen_by_area();
  if (!frame) return fail("截图失败: {}", frame.error());
  if (Clock::now() - started >= kOverloadedCapture) {
    log::console("[长截图] 截图处理耗时过长，可能是系统负载过高，尝试简化处理...");
    return {};
  }

  const PhysicalSize size_before = stitcher_.picture().size();
  const auto stitched = stitcher_.stitch(std::move(*frame));
  if (stitcher_.picture().size() != size_before) files_->post(stitcher_.picture());
  if (auto attempt = stitcher_.take_attempt()) files_->post(std::move(*attempt));
  join_failed_ = !stitched;
  if (!stitched) return fail("拼接失败: {}", stitched.error());

  const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started;
  log::info("[长截图] 截图处理完成，总耗时: {:.2}", elapsed);
  return {};
}

}  // namespace korvo::scroll
