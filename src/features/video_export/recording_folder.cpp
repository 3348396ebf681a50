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

Result<> RecordingFolder::keep(const Kept& kept) const {
  Json note{{"format", kept.format}};
  if (const auto& take = kept.take) {
    note["take"] = {{"systemSound", take->system_sound ? Json(*take->system_sound) : Json()},
                    {"hasMicrophone", take->has_microphone},
                    {"begin", take->begin.count()},
                    {"end", take->end ? Json(take->end->count()) : Json()}};
  }
  return replace_file(path_ / kUnfinishedNote, json_text(note));
}

std::optional<RecordingFolder::Kept> RecordingFolder::kept() const {
  const auto note = read_file(path_ / kUnfinishedNote).and_then(parse_json);
  if (!note || !note->is_object()) return std::nullopt;
  Kept kept{.format = text_member(*note, "format", "mp4")};
  if (const Json& take = note->value("take", Json()); take.is_object()) {
    kept.take = Take{.has_microphone = flag_member(take, "hasMicrophone"),
                     .begin = ffmpeg::Seconds(number_member(take, "begin"))};
    if (const Json& sound = take.value("systemSound", Json()); sound.is_string()) {
      kept.take->system_sound = sound.get<std::string>();
    }
    if (const Json& end = take.value("end", Json()); end.is_number()) {
      kept.take->end = ffmpeg::Seconds(end.get<double>());
    }
  }
  return kept;
}

void RecordingFolder::release() const {
  std::ignore = remove_file(path_ / kUnfinishedNote);
}

}  // namespace korvo::video_export
