#include "features/video_export/recording_folder.h"

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"

namespace korvo::video_export {
namespace {

// Hidden, so that a user who looks into the folder sees only the recording.
constexpr char kUnfinishedNote[] = ".unfinished.json";

}  // namespace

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

Result<> mark_unfinished(const Path& folder, const Json& note) {
  return replace_file(folder / kUnfinishedNote, json_text(note));
}

void unmark(const Path& folder) {
  std::ignore = remove_file(folder / kUnfinishedNote);
}

std::optional<Json> unfinished_note(const Path& folder) {
  const auto note = read_file(folder / kUnfinishedNote).and_then(parse_json);
  if (!note || !note->is_object()) return std::nullopt;
  return *note;
}

}  // namespace korvo::video_export
