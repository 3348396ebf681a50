#include "features/scroll/run_files.h"

#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "features/scroll/stitcher/match_debug_image.h"
#include "imaging/codec.h"

namespace korvo::scroll {

RunFiles::RunFiles(const Folders& folders, PhysicalSize live_box,
                   std::function<void()> on_picture_written)
    : picture_file_(folders.scroll_screenshot() / "screen_scroll.png"),
      debug_file_(folders.temp / "scroll_screenshot_debug" / "matches_debug_scrool.png"),
      live_box_(live_box),
      on_picture_written_(std::move(on_picture_written)),
      thread_(std::bind_front(&RunFiles::serve, this)) {}

RunFiles::~RunFiles() {
  thread_ = {};
  for (const Path& file : {picture_file_, debug_file_}) {
    if (const auto removed = remove_file(file)) {
      log::console("{} 已删除", file.filename().string());
    } else {
      log::warn("删除 {} 失败: {}", file.filename().string(), removed.error());
    }
  }
}

Result<> RunFiles::write_picture(const LongPicture& picture) const {
  return imaging::save(picture.overview(live_box_), picture_file_);
}

void RunFiles::post(LongPicture picture) {
  const std::scoped_lock lock(mutex_);
  picture_ = std::move(picture);
  posted_.notify_one();
}

void RunFiles::post(MatchAttempt attempt) {
  const std::scoped_lock lock(mutex_);
  attempt_ = std::move(attempt);
  posted_.notify_one();
}

void RunFiles::serve(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    std::unique_lock lock(mutex_);
    if (!posted_.wait(lock, stop, [this] { return picture_ || attempt_; })) return;
    const auto picture = std::exchange(picture_, std::nullopt);
    const auto attempt = std::exchange(attempt_, std::nullopt);
    lock.unlock();

    if (picture) {
      write_picture(*picture).map(on_picture_written_).or_else([](const std::string& error) {
        log::error("[长截图] 保存拼接结果失败: {}", error);
      });
    }
    if (attempt && !stop.stop_requested()) save_match_debug_image(*attempt);
  }
}

void RunFiles::save_match_debug_image(const MatchAttempt& attempt) const {
  const auto saved = imaging::save(draw_match_debug_image(attempt), debug_file_);
  if (!saved) log::console("保存可视化图像失败: {}", saved.error());
}

}  // namespace korvo::scroll
