#include "features/video_export/recording_folder.h"

#include "base/files.h"
#include "base/log.h"

namespace korvo::video_export {

Result<Path> find_recording_folder(const Path& recordings, const Path& named) {
  const auto folder = resolve(named);
  if (!folder || !is_folder(*folder)) return fail("视频目录不存在: {}", named);
  if (resolve(recordings) != folder->parent_path()) return fail("不是录屏目录: {}", named);
  return folder;
}

void clear_recording_folder(const Path& folder, const Path& kept, std::string_view tag) {
  if (!is_within(kept, folder)) {
    if (const auto removed = remove_tree(folder); !removed) {
      log::error("{} 删除原始视频目录失败: {}", tag, removed.error());
    }
    return;
  }
  const auto entries = list_folder(folder);
  if (!entries) return log::error("{} 无法读取目录: {}", tag, entries.error());
  for (const Path& entry : *entries) {
    if (is_within(kept, entry)) continue;
    if (const auto removed = remove_tree(entry); !removed) {
      log::error("{} 删除{}失败 {}: {}", tag, is_folder(entry) ? "目录" : "文件", entry,
                 removed.error());
    }
  }
}

}  // namespace korvo::video_export
