#include "features/recording/speaker_recorder.h"

#include "base/log.h"

namespace korvo::recording {
namespace {

constexpr std::chrono::milliseconds kReadLimit{50};

}  // namespace

Result<std::unique_ptr<SpeakerRecorder>> SpeakerRecorder::open(const platform::Sound& sound,
                                                               const Path& file) {
  auto stream = sound.open_system_sound();
  if (!stream) return fail("获取默认输出设备失败: {}", stream.error());
  auto writer = WavWriter::create(file);
  if (!writer) return fail("创建WAV文件失败: {}", writer.error());
  log::info("[WASAPI] 音频设备和文件初始化完成");
  return std::unique_ptr<SpeakerRecorder>(
      new SpeakerRecorder(std::move(*stream), std::move(*writer)));
}

SpeakerRecorder::SpeakerRecorder(std::unique_ptr<platform::SystemSoundStream> stream,
                                 WavWriter file)
    : stream_(std::move(stream)),
      track_(std::move(file)),
      thread_([this](const std::stop_token& stop) { speaker_capture_loop(stop); }) {}

void SpeakerRecorder::resume_speaker_recording(Moment moment, Seconds position) {
  log::info("[WASAPI] 继续录制音频");
  const std::scoped_lock lock(track_mutex_);
  track_.follow(moment, position);
}

void SpeakerRecorder::pause_speaker_recording() {
  log::info("[WASAPI] 暂停录制音频");
  const std::scoped_lock lock(track_mutex_);
  track_.pause();
}

bool SpeakerRecorder::stop_speaker_recording() {
  log::info("[WASAPI] 停止录制音频");
  thread_.request_stop();
  if (thread_.joinable()) thread_.join();
  return !track_.empty();
}

void SpeakerRecorder::speaker_capture_loop(const std::stop_token& stop) {
  log::info("[WASAPI] 音频录制线程启动");
  // A full disk fails every packet until there is room again: once is enough to tell.
  int lost_packets = 0;
  const auto tell_how_many_were_lost = [&] {
    if (lost_packets > 0) {
      log::warn("[WASAPI] 写入WAV采样失败，共丢失 {} 个音频包", std::exchange(lost_packets, 0));
    }
  };
  while (!stop.stop_requested()) {
    const auto packet = stream_->read(kReadLimit);
    if (!packet) {
      log::error("[WASAPI] 读取音频数据失败: {}", packet.error());
      break;
    }
    const std::scoped_lock lock(track_mutex_);
    // A full disk may have room again in a moment.
    if (const auto added = track_.add(*packet); !added) {
      if (lost_packets++ == 0) log::error("[WASAPI] 写入WAV采样失败: {}", added.error());
    } else if (!packet->samples.empty()) {
      tell_how_many_were_lost();
    }
  }
  tell_how_many_were_lost();
  const std::scoped_lock lock(track_mutex_);
  if (const auto closed = track_.close(); !closed) {
    log::error("[WASAPI] 关闭WAV文件失败: {}", closed.error());
  }
  ended_ = true;
  log::info("[WASAPI] 音频录制线程结束");
}

}  // namespace korvo::recording
