#include "features/screenshot/frozen_desktop.h"

#include "base/files.h"
#include "base/log.h"
#include "imaging/png.h"

namespace korvo::screenshot {
namespace {

// Until then the processor is better spent on showing the panel.
constexpr std::chrono::milliseconds kWriteDelay{400};

}  // namespace

FrozenDesktop::FrozenDesktop(Tasks& tasks, const Path& temp_folder)
    : tasks_(tasks), file_(temp_folder / kFileName) {}

FrozenDesktop::~FrozenDesktop() {
  remove_file(file_);
}

void FrozenDesktop::replace(DesktopCapture capture) {
  current_ = std::move(capture);
  if (!std::exchange(writing_, true)) tasks_.after(kWriteDelay, [this] { write_file(); });
}

void FrozenDesktop::write_file() {
  const imaging::SharedImage image = current_.image;
  const auto write = [image, file = file_] {
    return imaging::encode_png(*image).and_then(
        [&](const std::string& png) { return replace_file(file, png, Access::kOwnerOnly); });
  };
  tasks_.run(write, [this, image](Result<> written) {
    if (written) {
      log::info("[截图][open_screenshot_event] 全屏截图已保存到临时文件: {}", file_);
    } else {
      log::error("[截图][open_screenshot_event] 写入临时文件失败: {}", written.error());
    }
    writing_ = false;
    if (current_.image != image) replace(current_);
  });
}

}  // namespace korvo::screenshot
