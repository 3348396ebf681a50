#include "features/recording/finish_recording.h"

#include "base/files.h"
#include "base/log.h"
#include "features/recording/finish_plan.h"
#include "ffmpeg/concat.h"
#include "ffmpeg/covers.h"
#include "ffmpeg/probe.h"

namespace korvo::recording {
namespace {

struct Video {
  Path file;
  Seconds duration;
};

Result<Video> merge_segments(const Path& ffmpeg, const Take& take) {
  if (take.segments.empty()) return fail("Recording failed: no segment files found");
  log::info("[录屏] 找到 {} 个视频片段文件", take.segments.size());
  Seconds total{};
  for (const Path& segment : take.segments) {
    // What a full disk, a kill or a crash left of it plays up to there.
    const auto duration = ffmpeg::keep_whole_fragments(segment).and_then(
        [&](bool) { return ffmpeg::verify_video(ffmpeg, segment); });
    if (!duration) return fail(duration.error());
    total += *duration;
  }
  if (take.segments.size() == 1) {
    log::info("[录屏] 仅找到一个视频片段文件，跳过合并过程");
    return Video{take.segments.front(), total};
  }
  const Path merged = take.folder / "temp_merged.mp4";
  const auto duration = ffmpeg::concatenate(ffmpeg, take.segments, merged, total);
  if (!duration) return fail("合并视频片段失败: {}", duration.error());
  return Video{merged, *duration};
}

// Runs ffmpeg into a file that replaces `target` only once it has proved to be whole.
Result<Seconds> produce(const Path& ffmpeg, ffmpeg::Arguments arguments, PendingFile& target,
                        Seconds expected) {
  const auto bounds = ffmpeg::bounds_for(ffmpeg::Job::kVideo, expected);
  // Before the name of the output, which comes last.
  const auto output = ffmpeg::output_bounds(bounds);
  arguments.insert(arguments.end() - 1, output.begin(), output.end());
  const auto outcome = ffmpeg::run(ffmpeg, std::move(arguments), bounds);
  if (!outcome) return fail(outcome.error());
  if (!outcome->succeeded()) return fail(std::string(outcome->what_failed()));
  return ffmpeg::verify_video(ffmpeg, target.path(), expected).and_then([&](Seconds duration) {
    return target.commit().map([&] { return duration; });
  });
}

Result<Seconds> trim_video(const Path& ffmpeg, const Video& merged, const Trim& trim,
                           const Path& record) {
  if (!trim.cuts_anything()) {
    log::info("[录屏] 无需裁剪，复制原始视频");
    const auto copied = replace_with_copy(merged.file, record);
    if (!copied) return fail("复制视频作为最终输出失败: {}", copied.error());
    return merged.duration;
  }
  PendingFile output(record);
  const auto arguments = trim_arguments(merged.file, trim, output.path());
  log::info("执行合并的裁剪命令：{}", ffmpeg::to_text(arguments));
  const auto duration = produce(ffmpeg, arguments, output, trim.length);
  if (!duration) return fail("视频裁剪失败: {}", duration.error());
  log::info("[录屏] 视频裁剪成功，最终时长: {} 秒", duration->count());
  return duration;
}

Result<> mix_system_sound(const Path& ffmpeg, const Take& take, const Trim& trim,
                          const Path& record) {
  if (!take.system_sound) return {};
  log::info("[录屏] 开始合成扬声器音频与视频");
  const auto sound_length = ffmpeg::get_video_duration(ffmpeg, *take.system_sound);
  if (!sound_length) return fail("获取扬声器音频时长失败: {}", sound_length.error());
  // The sound server went away before the take began.
  if (*sound_length <= trim.start) return {};

  PendingFile output(record);
  const auto arguments = mix_arguments(take, record, trim, output.path());
  log::info("[录屏] FFmpeg合并命令: {}", ffmpeg::to_text(arguments));
  const auto mixed = produce(ffmpeg, arguments, output, trim.length);
  if (!mixed) return fail("音频视频合成失败: {}", mixed.error());
  if (!ffmpeg::has_audio_stream(ffmpeg, record)) return fail("音频视频合成失败: 没有音频流");
  log::info("[录屏] 音频视频合成成功");
  return {};
}

std::vector<Path> work_files(const Take& take, const Video& merged) {
  auto files = take.segments;
  files.push_back(merged.file);
  if (take.system_sound) files.push_back(*take.system_sound);
  return files;
}

}  // namespace

Result<FinishedRecording> finish_recording(const Path& ffmpeg, const Take& take,
                                           const std::stop_token& editor_closed) {
  const auto merged = merge_segments(ffmpeg, take);
  if (!merged) return fail(merged.error());
  log::info("原始视频时长: {} 秒", merged->duration.count());

  const Path record = take.folder / "record.mp4";
  const Trim trim = plan_trim(take, merged->duration);
  const auto duration = trim_video(ffmpeg, *merged, trim, record);
  if (!duration) return fail(duration.error());
  if (const auto mixed = mix_system_sound(ffmpeg, take, trim, record); !mixed) {
    return fail(mixed.error());
  }

  // From here on the recording is good, whatever else fails.
  const auto covers = ffmpeg::extract_cover_images(ffmpeg, record, take.folder / "covers",
                                                   *duration, editor_closed);
  if (!covers) log::warn("[录屏] 提取封面图失败: {}", covers.error());
  const auto size = ffmpeg::get_video_dimensions(ffmpeg, record, editor_closed);
  if (!size) log::error("获取视频尺寸失败: {}", size.error());
  return FinishedRecording{take.folder, *duration, size.value_or(PhysicalSize{}),
                           work_files(take, *merged)};
}

void cleanup_recording_temp_files(const std::vector<Path>& work_files) {
  for (const Path& file : work_files) std::ignore = remove_file(file);
  log::info("[录屏] 异步文件清理完成");
}

}  // namespace korvo::recording
