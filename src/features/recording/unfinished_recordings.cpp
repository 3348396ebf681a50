#include "features/recording/unfinished_recordings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"
#include "features/recording/finish_recording.h"
#include "features/video_export/recording_folder.h"
#include "ffmpeg/probe.h"

namespace korvo::recording {
namespace {

// Names only, for the files lie in the note's own folder. The segments are found there: the
// note is written as the take begins, and a full disk may keep it from being written again.
Json describe(const Take& take) {
  return {
      {"systemSound", take.system_sound ? Json(take.system_sound->filename().string()) : Json()},
      {"hasMicrophone", take.has_microphone},
      {"begin", take.begin.count()},
      {"end", take.end ? Json(take.end->count()) : Json()}};
}

Result<Path> file_in(const Path& folder, const Json& name) {
  if (!name.is_string() || !is_bare_name(name.get<std::string>())) return fail("录制记录已损坏");
  return folder / name.get<std::string>();
}

// In the order of their numbers, which is that of the recording.
std::vector<Path> segments_in(const Path& folder) {
  std::vector<Path> segments;
  for (const Path& entry : list_folder(folder).value_or(std::vector<Path>{})) {
    const std::string name = entry.filename().string();
    if (name.starts_with("segment_") && name.ends_with(".mp4")) segments.push_back(entry);
  }
  std::ranges::sort(segments, [](const Path& a, const Path& b) {
    const auto ordinal = [](const Path& path) {
      const std::string name = path.filename().string();
      return std::pair(name.size(), name);
    };
    return ordinal(a) < ordinal(b);
  });
  return segments;
}

Result<Take> take_from(const Path& folder, const Json& note) {
  Take take{.folder = folder,
            .segments = segments_in(folder),
            .has_microphone = flag_member(note, "hasMicrophone"),
            .begin = Seconds(number_member(note, "begin"))};
  if (const Json& sound = note.value("systemSound", Json()); !sound.is_null()) {
    const auto file = file_in(folder, sound);
    if (!file) return fail(file.error());
    take.system_sound = *file;
  }
  if (const Json& end = note.value("end", Json()); end.is_number()) take.end = Seconds(end);
  return take;
}

Result<video_export::EditableRecording> finish_again(const Path& ffmpeg, const Take& take,
                                                     const std::string& format) {
  const auto finished = finish_recording(ffmpeg, take);
  if (!finished) return fail(finished.error());
  // The take is spent once its work files go: from here on only the video is owed.
  if (const auto marked = video_export::mark_unfinished(take.folder, {{"format", format}});
      !marked) {
    return fail(marked.error());
  }
  cleanup_recording_temp_files(finished->work_files);
  return video_export::EditableRecording{take.folder, format, finished->duration, finished->size};
}

}  // namespace

void keep_until_finished(const Take& take, const std::string& format) {
  const auto marked =
      video_export::mark_unfinished(take.folder, {{"format", format}, {"take", describe(take)}});
  if (!marked) log::error("[录屏] 无法记录录制: {}", marked.error());
}

std::vector<Path> clear_recordings_folder(const Path& recordings) {
  std::vector<Path> unfinished;
  for (const Path& entry : list_folder(recordings).value_or(std::vector<Path>{})) {
    if (!is_folder(entry)) continue;
    if (video_export::unfinished_note(entry)) {
      remove_pending_files(entry);
      unfinished.push_back(entry);
    } else {
      std::ignore = remove_tree(entry);
    }
  }
  return unfinished;
}

Result<video_export::EditableRecording> make_editable(const Path& ffmpeg, const Path& folder) {
  const Json note = video_export::unfinished_note(folder).value_or(Json::object());
  const std::string format = text_member(note, "format", "mp4");
  if (note.contains("take")) {
    return take_from(folder, note["take"]).and_then([&](const Take& take) {
      return finish_again(ffmpeg, take, format);
    });
  }
  const Path record = folder / "record.mp4";
  const auto duration = ffmpeg::verify_video(ffmpeg, record);
  if (!duration) return fail(duration.error());
  const auto size = ffmpeg::get_video_dimensions(ffmpeg, record);
  return video_export::EditableRecording{folder, format, *duration, size.value_or(PhysicalSize{})};
}

}  // namespace korvo::recording
