#include "features/recording/screen_recorder.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "features/recording/microphones.h"
#include "features/video_export/recording_folder.h"
#include "ffmpeg/probe.h"

namespace korvo::recording {
namespace {

// How long an ffmpeg that was asked to quit may leave its file untouched.
constexpr std::chrono::seconds kFinishPatience{10};
constexpr std::chrono::seconds kCancelPatience{2};

// Depending on its version, ffmpeg reports an interruption with one of these.
constexpr int kAcceptedExitCodes[] = {0, 8, 187, 255};
// A segment that runs into a full disk is lost whole, and joining, trimming and mixing each write
// the video once more.
constexpr std::uintmax_t kCopiesToFinish = 3;
constexpr std::uintmax_t kSpareBytes = 16 << 20;

bool ended_well(std::optional<int> exit_code) {
  return exit_code && std::ranges::count(kAcceptedExitCodes, *exit_code) > 0;
}

}  // namespace

ScreenRecorder::ScreenRecorder(RecordingRequest request)
    : request_(std::move(request)),
      settings_{.region = request_.region, .clarity = request_.clarity},
      take_{.folder = request_.folder} {}

Result<ScreenRecorder::Started> ScreenRecorder::start_recording(const platform::Sound& sound) {
  auto started = open_sound(sound).and_then(
      [this](Started how) { return start_segment().map([how] { return how; }); });
  if (!started) {
    cancel_recording();
    return started;
  }
  const auto [x, y, width, height] = request_.region;
  log::info("[录屏] 录制已成功启动，区域: x={}, y={}, 宽度={}, 高度={}, 清晰度: {}, 格式: {}", x, y,
            width, height, request_.clarity, request_.format);
  return started;
}

Result<ScreenRecorder::Started> ScreenRecorder::open_sound(const platform::Sound& sound) {
  if (!request_.microphone.empty()) {
    const auto microphones = list_microphones(sound);
    if (!microphones) {
      log::error("[录屏] 获取音频设备列表失败: {}", microphones.error());
      return Started::kWithoutSound;
    }
    const auto chosen =
        std::ranges::find(*microphones, request_.microphone, &platform::Microphone::name);
    if (chosen == microphones->end()) return fail("未找到麦克风设备: {}", request_.microphone);
    settings_.microphone_id = chosen->id;
    take_.has_microphone = true;
  }
  if (!request_.speaker) {
    log::info("[录屏] 未启用扬声器录制");
    return Started::kAsRequested;
  }
  // Opened now, so that a failure is known during the countdown and no sound is missed after it.
  auto speaker = SpeakerRecorder::open(sound, speaker_audio_path());
  if (!speaker) {
    log::error("[录屏] 启动扬声器录制失败: {}", speaker.error());
    return Started::kWithoutSound;
  }
  speaker_recorder_ = std::move(*speaker);
  // Known from the first, so that a take that is left to the next start keeps its sound.
  take_.system_sound = speaker_audio_path();
  return Started::kAsRequested;
}

Result<std::unique_ptr<SegmentCapture>> ScreenRecorder::launch_segment() {
  const Path file = take_.folder / fmt::format("segment_{:03}.mp4", next_segment_index_++);
  auto arguments = capture_arguments(settings_, file);
  log::info("[录屏] 完整FFmpeg命令: \"{}\" {}", request_.ffmpeg, ffmpeg::to_text(arguments));
  auto capture = SegmentCapture::start(request_.ffmpeg, std::move(arguments), file);
  if (!capture) std::ignore = remove_file(file);
  return capture;
}

Result<> ScreenRecorder::start_segment() {
  auto capture = launch_segment();
  if (!capture) return fail(capture.error());
  capture_ = std::move(*capture);
  take_.segments.push_back(capture_->file());
  let_speaker_follow();
  return {};
}

void ScreenRecorder::set_actual_start_time(Moment begins_at) {
  const Seconds actual_start = begins_at - request_.requested_at;
  log::info("[录屏] 设置实际开始录制时间: {} 秒", ffmpeg::number_text(actual_start.count()));
  // Where it lies is known exactly once its segment is complete.
  if (capture_) unplaced_begin_ = begins_at;
  take_.begin = position_of(begins_at);
  if (!std::exchange(countdown_over_, true)) let_speaker_follow();
}

void ScreenRecorder::pause_recording(Moment paused_at) {
  if (!capture_) return;
  capture_->catch_up(paused_at, kFinishPatience);
  capture_->stop_taking_frames();
  // After the last frame, so that the sound stops where the picture does.
  if (speaker_recorder_) speaker_recorder_->pause_speaker_recording();
  ending_ = std::move(capture_);
}

void ScreenRecorder::finish_segment() {
  if (const auto exit_code = complete_segment({})) {
    log::info("[录屏] FFmpeg进程暂停，状态: exit code: {}", *exit_code);
  }
}

std::optional<int> ScreenRecorder::complete_segment(std::optional<Moment> stopped_at) {
  const auto ending = std::move(ending_);
  if (!ending) return std::nullopt;
  const auto exit_code = ending->finish(kFinishPatience);
  const auto times = ffmpeg::keep_whole_fragments(ending->file()).and_then([&](bool) {
    return ffmpeg::stream_times(request_.ffmpeg, ending->file());
  });
  // An unreadable segment stays in the take, whose stop then fails and keeps every file.
  if (!times) log::error("[录屏] {}", times.error());
  const Seconds segment_start = finished_segments_length_;
  picture_begins_ = times ? times->picture_begins : picture_begins_;
  finished_segments_length_ += times ? times->length : Seconds::zero();
  // The joined segments follow one another as the concat demuxer lays them end to end.
  const auto place = [&](Moment moment) {
    const Seconds into = std::max<Seconds>(moment - ending->first_frame_at(), Seconds::zero());
    return std::min(segment_start + picture_begins_ + into, finished_segments_length_);
  };
  if (const auto begin = std::exchange(unplaced_begin_, std::nullopt)) take_.begin = place(*begin);
  take_.begin = std::min(take_.begin, finished_segments_length_);
  if (stopped_at) take_.end = place(*stopped_at);
  return exit_code;
}

Result<> ScreenRecorder::resume_recording() {
  if (capture_) return {};
  finish_segment();
  log::info("[录屏] 恢复录制，分段索引从 {} 开始", next_segment_index_);
  return start_segment().map([] { log::info("[录屏] 成功使用新的FFmpeg进程恢复录制"); });
}

void ScreenRecorder::cancel_recording() {
  speaker_recorder_.reset();
  if (const auto ending = std::move(ending_)) ending->finish(kCancelPatience);
  if (const auto capture = std::move(capture_)) {
    const auto exit_code = capture->finish(kCancelPatience);
    if (ended_well(exit_code)) {
      log::info("[录屏] FFmpeg进程成功退出");
    } else if (exit_code) {
      log::warn("[录屏] FFmpeg进程退出失败，状态: exit code: {}", *exit_code);
    }
  }
  for (const Path& segment : std::exchange(take_.segments, {})) {
    if (const auto removed = remove_file(segment); !removed) {
      log::warn("[录屏] 删除分段文件 {} 失败: {}", segment.filename(), removed.error());
    }
  }
  std::ignore = remove_file(speaker_audio_path());
  video_export::RecordingFolder(take_.folder).release();
  log::info("[录屏] 成功删除录制分段文件");
}

Result<Take> ScreenRecorder::stop_recording(Moment stopped_at) {
  finish_segment();
  if (const auto speaker = std::move(speaker_recorder_);
      speaker && !speaker->stop_speaker_recording()) {
    take_.system_sound.reset();
    std::ignore = remove_file(speaker_audio_path());
  }
  if (!capture_) {
    log::info("[录屏] 录制处于暂停状态，跳过尾部裁剪");
    return take_;
  }
  capture_->catch_up(stopped_at, kFinishPatience);
  ending_ = std::move(capture_);
  // However it ended, its file is judged by what it holds: a segment cut off by a full disk
  // plays up to its last whole fragment.
  const auto exit_code = complete_segment(stopped_at);
  if (ended_well(exit_code)) {
    log::info("[录屏] FFmpeg进程正常完成");
  } else if (exit_code) {
    log::warn("[录屏] FFmpeg进程退出但状态异常: ExitStatus(ExitStatus({}))", *exit_code);
  }
  return take_;
}

Health ScreenRecorder::health() const {
  if (!capture_) return Health::kGood;
  if (!has_room_to_finish()) return Health::kDiskFull;
  if (capture_->has_ended()) return Health::kCaptureEnded;
  const bool lost_speaker = speaker_recorder_ && speaker_recorder_->has_ended();
  return lost_speaker || capture_->has_lost_microphone() ? Health::kSoundLost : Health::kGood;
}

bool ScreenRecorder::has_room_to_finish() const {
  std::error_code error;
  std::uintmax_t needed = kSpareBytes;
  for (const Path& segment : take_.segments) {
    const auto size = file_size(segment, error);
    if (!error) needed += kCopiesToFinish * size;
  }
  const auto room = std::filesystem::space(take_.folder, error);
  // Some file systems report no figures at all.
  return error || room.capacity == 0 || room.available >= needed;
}

Seconds ScreenRecorder::position_of(Moment moment) const {
  if (!capture_) return finished_segments_length_;
  return finished_segments_length_ + picture_begins_ +
         std::max<Seconds>(moment - capture_->first_frame_at(), Seconds::zero());
}

void ScreenRecorder::let_speaker_follow() {
  if (!speaker_recorder_ || !capture_ || !countdown_over_) return;
  speaker_recorder_->resume_speaker_recording(capture_->first_frame_at(),
                                              finished_segments_length_ + picture_begins_);
}

Path ScreenRecorder::speaker_audio_path() const {
  return take_.folder / "speaker_record.wav";
}

}  // namespace korvo::recording
