#include "features/video_export/hand_over.h"

#include <ctime>

#include <fmt/chrono.h>

#include "base/files.h"
#include "base/log.h"
#include "shell/dialogs.h"
#include "windows/context.h"

namespace korvo::video_export {
namespace {

void announce(Messages& messages, std::string_view action, const Result<>& outcome) {
  if (outcome) return messages.success(fmt::format("{}成功", action));
  messages.error(fmt::format("{}失败: {}", action, outcome.error()));
}

void save_copy(Context& context, const Path& video, const Path& target, const Reply<>& done) {
  context.tasks.run(
      [video, target]() -> Result<> {
        const auto copied = replace_with_copy(video, target);
        return copied ? copied : fail("复制文件失败: {}", copied.error());
      },
      [&context, done](const Result<>& outcome) {
        announce(context.messages, "导出", outcome);
        done(outcome);
      });
}

}  // namespace

Result<> copy_file_to_clipboard(Context& context, const Path& file) {
  const auto copied = resolve(file) && is_file(file) ? context.clipboard.write_file(file)
                                                     : fail("文件不存在: {}", file);
  if (copied) return {};
  log::error("复制文件到剪贴板失败: {}", copied.error());
  return fail("复制文件到剪贴板失败: {}", copied.error());
}

void copy_video(Context& context, const Path& video, const Reply<>& done) {
  const auto outcome = copy_file_to_clipboard(context, video);
  announce(context.messages, "复制", outcome);
  done(outcome);
}

void export_video(Context& context, const Path& video, const Reply<>& done) {
  const std::string extension = video.extension().string().substr(1);
  const Path name =
      fmt::format("kv_{:%Y%m%d%H%M%S}.{}", fmt::localtime(std::time(nullptr)), extension);
  const Path folder = context.store.text("manual_save_path");
  if (!folder.empty() && !context.store.flag("manual_save")) {
    return save_copy(context, video, folder / name, done);
  }
  choose_save_path(nullptr, {"", name, {{"media", {extension}}}},
                   [&context, video, done](const std::optional<Path>& target) {
                     if (!target) return done(fail("已取消导出"));
                     save_copy(context, video, *target, done);
                   });
}

}  // namespace korvo::video_export
