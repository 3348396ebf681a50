#include "features/recording/unfinished_recordings.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "features/recording/finish_recording.h"
#include "features/recording/wav_writer.h"
#include "features/video_export/recording_folder.h"
#include "ffmpeg/probe.h"

namespace korvo::recording {
namespace {

using video_export::RecordingFolder;

// In the order of their numbers, which is that of the recording. They are found in the folder: a
// full disk may keep the note from being written again once a segment is added.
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

Result<Take> take_from(const Path& folder, const RecordingFolder::Take& kept) {
  Take take{.folder = folder,
            .segments = segments_in(folder),
            .has_microphone = kept.has_microphone,
            .begin = kept.begin,
            .end = kept.end};
  if (kept.system_sound) {
    // Names only, for the files lie in the note's own folder.
    if (!is_bare_name(*kept.system_sound)) return fail("录制记录已损坏");
    // A take cut short as it began may have no sound yet.
    if (WavWriter::has_samples(folder / *kept.system_sound))
      take.system_sound = folder / *kept.system_sound;
  }
  return take;
}

Result<video_export::EditableRecording> finish_again(const Path& ffmpeg, const Take& take,
                                                     const std::string& format) {
  const auto finished = finish_recording(ffmpeg, take);
  if (!finished) return fail(finished.error());
  // The take is spent once its work files go: from here on only the video is owed.
  if (const auto marked = RecordingFolder(take.folder).keep({.format = format}); !marked) {
    return fail(marked.error());
  }
  cleanup_recording_temp_files(finished->work_files);
  return video_export::EditableRecording{take.folder, format, finished->duration, finished->size};
}

}  // namespace

void keep_until_finished(const Take& take, const std::string& format) {
  const auto system_sound =
      take.system_sound ? std::optional(take.system_sound->filename().string()) : std::nullopt;
  const auto marked =
      RecordingFolder(take.folder)
          .keep({.format = format,
                 .take = RecordingFolder::Take{.system_sound = system_sound,
                                               .has_microphone = take.has_microphone,
                                               .begin = take.begin,
                                               .end = take.end}});
  if (!marked) log::error("[录屏] 无法记录录制: {}", marked.error());
}

std::vector<Path> clear_recordings_folder(const Path& recordings) {
  std::vector<Path> unfinished;
  for (const Path& entry : list_folder(recordings).value_or(std::vector<Path>{})) {
    if (!is_folder(entry)) continue;
    if (RecordingFolder(entry).kept()) {
      remove_pending_files(entry);
      unfinished.push_back(entry);
    } else {
      std::ignore = remove_tree(entry);
    }
  }
  return unfinished;
}

Result<video_export::EditableRecording> make_editable(const Path& ffmpeg, const Path& folder) {
  const auto kept = RecordingFolder(folder).kept().value_or(RecordingFolder::Kept{});
  if (kept.take) {
    return take_from(folder, *kept.take).and_then([&](const Take& take) {
      return finish_again(ffmpeg, take, kept.format);
    });
  }
  const Path record = folder / "record.mp4";
  const auto duration = ffmpeg::verify_video(ffmpeg, record);
  if (!duration) return fail(duration.error());
  const auto size = ffmpeg::get_video_dimensions(ffmpeg, record);
  return video_export::EditableRecording{folder, kept.format, *duration,
                                         size.value_or(PhysicalSize{})};
}

}  // namespace korvo::recording
