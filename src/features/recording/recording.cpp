#include "features/recording/recording.h"

#include <algorithm>
#include <cstdint>

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "features/recording/failure_words.h"
#include "features/recording/finish_recording.h"
#include "features/recording/microphones.h"
#include "features/recording/recorder_queue.h"
#include "features/recording/recording_panel.h"
#include "features/recording/unfinished_recordings.h"
#include "features/video_export/editor_window.h"
#include "features/video_export/recording_folder.h"
#include "shell/commands.h"
#include "windows/bar_placement.h"

namespace korvo::recording {
namespace {

constexpr char kNoRecording[] = "没有正在进行的录制";
constexpr double kLongestCountdownSeconds = 60;
constexpr std::chrono::milliseconds kWatchInterval{500};

// Answers the page, after logging a success as "录制已<what>".
Reply<> log_and_reply(const char* what, Reply<> reply) {
  return [what, reply = std::move(reply)](Result<> result) {
    if (result)
      log::info("[录屏] 录制已{}，当前时间: {}秒", what, get_current_timestamp_ms() / 1000);
    reply(std::move(result));
  };
}

void hand_over(Context& context, video_export::EditorWindow editor, const std::string& format,
               const Path& take_folder, const Result<FinishedRecording>& finished) {
  if (!finished) {
    log::error("[录屏] 停止录制失败: {}", finished.error());
    if (video_export::RecordingFolder(take_folder).kept()) {
      context.messages.error(
          fmt::format("录制未能完成，已保留在 {}，下次启动时将再次打开", take_folder.string()));
    }
    return editor.deliver(fail(finished.error()));
  }
  const auto& [folder, duration, size, work_files] = *finished;
  log::info("[录屏] 录制已停止，总时长: {}秒，格式: {}, 输出路径: {}, 宽: {}, 高: {}",
            duration.count(), format, folder, size.width, size.height);
  editor.deliver(video_export::EditableRecording{folder, format, duration, size});
  context.tasks.run([files = work_files] { cleanup_recording_temp_files(files); });
}

}  // namespace

Recording::Recording(Context& context, ffmpeg::Sidecar& sidecar)
    : context_(context), sidecar_(sidecar), window_list_(platform::make_window_list()) {
  // A countdown that has lost its panel would never end, and neither would its ffmpeg.
  context_.panels.recording.on_hide_requested([this] {
    if (active_ && active_->awaiting_report()) cancel([](Result<>) {});
  });
}

void Recording::add_commands(Commands& commands) {
  commands.sync("open_screen_recording_event", {}, [this] { open_screen_recording_event(); });
  commands.sync("activate_screen_recording_window_by_cursor", {}, [this] { refocus_panel(); });
  commands.async("get_audio_devices_event", {},
                 [this](Reply<Json> reply) { list_audio_devices(std::move(reply)); });
  commands.sync(
      "start_screen_recording_event",
      {"screenId", "x", "y", "width", "height", "clarity", "format", "microphone", "speaker"},
      [this](std::string screen_id, int x, int y, std::uint32_t width, std::uint32_t height,
             std::string clarity, std::string format, std::string microphone, bool speaker) {
        log::info(
            "[录屏] 开始录制，屏幕ID: {}, 区域: x={}, y={}, 宽度={}, 高度={}, 清晰度: {}, 格式: {}",
            screen_id, x, y, width, height, clarity, format);
        return start(
            to_rect(x, y, width, height),
            {.clarity = clarity, .format = format, .microphone = microphone, .speaker = speaker});
      });
  commands.sync(
      "set_recording_start_time_event", {"seconds", "screenId", "x", "y", "width", "height"},
      [this](double seconds, std::string, int x, int y, std::uint32_t width, std::uint32_t height) {
        return record_countdown_report(seconds, to_rect(x, y, width, height));
      });
  commands.async("pause_screen_recording_event", {}, [this](Reply<> reply) { pause(reply); });
  commands.async("resume_screen_recording_event", {}, [this](Reply<> reply) { resume(reply); });
  commands.async("cancel_screen_recording_event", {}, [this](Reply<> reply) { cancel(reply); });
  commands.sync("stop_screen_recording_event", {}, [this] { return stop(); });
  commands.sync("recordings.clean", {}, [this] { clean_recording_folders(); });
}

void Recording::init_sidecar() {
  sidecar_.init_sidecar([this](auto state) { announce_installation(context_, state); });
}

void Recording::open_screen_recording_event() {
  open_recording_panel(context_, sidecar_, *window_list_);
}

void Recording::shut_down() {
  if (!active_) return;
  const Active ending = *std::exchange(active_, std::nullopt);
  if (!context_.lifetime.session_ended()) {
    ending.recorder->cancel_now();
    return log::info("Successfully stopped recording on exit");
  }
  ending.recorder->keep_now(Clock::now(), ending.format);
}

Result<> Recording::start(PhysicalRect selection, RecordingRequest request) {
  if (active_) return fail("已有正在进行的录制");
  const PhysicalRect desktop = platform::current_layout(context_.display).bounds;
  request.region = intersection(selection.moved_by(desktop.origin()), desktop);
  if (request.region.empty()) return fail("录制区域不在屏幕内");

  // The page tells the user what went wrong; the log keeps the system's words.
  if (const auto made = make_folder(context_.folders.recordings()); !made) {
    log::error("[录屏] 创建录屏目录失败: {}", made.error());
    return fail(in_user_words(made.error()));
  }
  request.folder = context_.folders.recordings() / std::to_string(unique_timestamp_ms());
  if (const auto made = make_folder(request.folder); !made) {
    log::error("[录屏] 创建时间戳目录失败: {}", made.error());
    return fail(in_user_words(made.error()));
  }
  log::info("[录屏] 录制输出路径: {}", request.folder);
  log::info("[录屏] 坐标转换: 原始坐标({}, {}), 相对坐标({}, {}), 窗口位置({}, {})", selection.x,
            selection.y, request.region.x, request.region.y, desktop.x, desktop.y);

  request.ffmpeg = sidecar_.path();
  request.requested_at = Clock::now();
  active_ = {std::make_shared<RecorderQueue>(context_.tasks, request), request.format,
             request.folder};
  active_->countdown_end = {.requested_at = request.requested_at};
  active_->region = request.region;
  start_recording_task();
  watch(active_->recorder);
  return {};
}

void Recording::decide_take_start() {
  const TakeStart next = recording::decide_take_start(active_->countdown_end);
  if (next.step == TakeStart::Step::kWait) return;
  if (next.step == TakeStart::Step::kAwaitOffScreen) return await_off_screen();
  active_->countdown_end.began = true;
  active_->recorder->run(
      [begins_at = next.at, format = active_->format](ScreenRecorder& recording) {
        recording.set_actual_start_time(begins_at);
        // From here on a full disk, a kill or a crash leaves the take to the next start.
        keep_until_finished(recording.take(), format);
        return Result<>();
      },
      [](Result<>) {});
}

// The report cut the region out of the panel, or had the panel leave the screen, which takes the
// countdown off the screen there.
void Recording::await_off_screen() {
  active_->countdown_end.awaiting_off_screen = true;
  context_.panels.recording.when_off_screen(
      active_->region, [this, recorder = std::weak_ptr(active_->recorder)](Moment seen_at) {
        if (!is_active(recorder)) return;
        log::info("[录屏] 倒计时已离开屏幕");
        active_->countdown_end.off_screen_at = seen_at;
        decide_take_start();
      });
}

void Recording::start_recording_task() {
  active_->recorder->run(
      [sound = sound_](ScreenRecorder& recorder) { return recorder.start_recording(*sound); },
      [this, recorder = std::weak_ptr(active_->recorder)](Result<ScreenRecorder::Started> started) {
        if (!started) log::error("[录屏] 启动录制失败: {}", started.error());
        if (!is_active(recorder)) return;
        if (!started) {
          active_.reset();
          context_.panels.recording.hide_fullscreen_panel();
          close_recorder_bar();
          context_.messages.error(fmt::format("启动录制失败: {}", in_user_words(started.error())));
        } else if (*started == ScreenRecorder::Started::kWithoutSound) {
          context_.messages.warning("声音服务不可用，本次录制没有声音");
        }
      });
}

// Otherwise the user would learn at the stop, maybe half an hour later, that nothing was recorded.
void Recording::watch(std::weak_ptr<RecorderQueue> recorder) {
  const auto on_checked = [this, recorder](Result<Health> health) {
    if (!is_active(recorder)) return;
    watch(recorder);
    if (health) respond_to(*health);
  };
  context_.tasks.after(kWatchInterval, [this, recorder, on_checked] {
    if (!is_active(recorder)) return;
    active_->recorder->run([](ScreenRecorder& running) { return Result<Health>(running.health()); },
                           on_checked);
  });
}

void Recording::respond_to(Health health) {
  if (health == Health::kGood) return;
  if (health == Health::kSoundLost) {
    if (!std::exchange(active_->knows_sound_is_lost, true))
      context_.messages.warning("声音已中断，画面仍在录制");
    return;
  }
  const char* reason = health == Health::kDiskFull ? "磁盘空间不足，录制已结束" : "录制意外中断";
  log::error("[录屏] {}", reason);
  context_.messages.error(reason);
  // A countdown is cancelled with its panel.
  if (active_->awaiting_report()) return context_.panels.recording.hide_fullscreen_panel();
  std::ignore = stop();
  close_recorder_bar();
}

Result<> Recording::record_countdown_report(double countdown_seconds, PhysicalRect selection) {
  CapturePanel& panel = context_.panels.recording;
  if (!active_) {
    panel.hide_fullscreen_panel();
    return fail(kNoRecording);
  }
  panel.window().set_ignore_cursor_events(true);
  // Without a compositor the clear middle of the panel would hide the region, and the hole takes
  // the countdown off the screen there as soon as the report comes. A compositor would shade the
  // region through the hole, so there the panel leaves the screen, the countdown with it.
  if (context_.display.has_compositor()) {
    panel.step_aside();
  } else {
    panel.window().cut_out(selection);
  }
  open_recorder_bar(selection);

  CountdownEnd& end = active_->countdown_end;
  end.countdown = Seconds(std::clamp(countdown_seconds, 0.0, kLongestCountdownSeconds));
  end.reported_at = Clock::now();
  decide_take_start();
  return {};
}

void Recording::open_recorder_bar(PhysicalRect selection) {
  log::info("[录屏] 打开录屏控制条，选区: x={}，y={}，宽度={}，高度={}", selection.x, selection.y,
            selection.width, selection.height);
  const auto position = place_bar(WindowKind::kRecorderBar, selection, context_.display);
  log::info("[录屏] 构建录屏控制条（物理像素），位置: x={}, y={}", position.x, position.y);
  log::info("[录屏] 获取到录制格式: {}", active_->format);

  Window& bar =
      context_.windows.build(WindowKind::kRecorderBar,
                             {.position = position, .above = &context_.panels.recording.window()});
  bar.once("recorder_bar_panel_loaded", [format = active_->format](Window& window) {
    log::info("[录屏] 录屏控制条加载完成");
    window.emit("start_screen_recording_event", {{"format", format}});
    window.focus();
  });
  // Should its page crash, nothing else could end the recording.
  bar.on_closed([this, recorder = std::weak_ptr(active_->recorder)] {
    if (is_active(recorder)) std::ignore = stop();
  });
}

void Recording::close_recorder_bar() {
  if (Window* bar = context_.windows.find(WindowKind::kRecorderBar)) bar->close();
}

void Recording::pause(Reply<> reply) {
  if (!active_) return reply(fail(kNoRecording));
  active_->recorder->run(
      [paused_at = Clock::now()](ScreenRecorder& recorder) {
        recorder.pause_recording(paused_at);
        return Result<>();
      },
      log_and_reply("暂停", std::move(reply)));
  // Once the page knows, for a pause answers as soon as the frames stop.
  active_->recorder->run(
      [](ScreenRecorder& recorder) {
        recorder.finish_segment();
        return Result<>();
      },
      [](Result<>) {});
}

void Recording::resume(Reply<> reply) {
  if (!active_) return reply(fail(kNoRecording));
  active_->recorder->run([](ScreenRecorder& recorder) { return recorder.resume_recording(); },
                         log_and_reply("继续", [this, reply](const Result<>& resumed) {
                           if (!resumed) context_.messages.error("继续录制失败");
                           reply(resumed);
                         }));
}

void Recording::cancel(Reply<> reply) {
  if (!active_) return reply(fail(kNoRecording));
  const auto recorder = std::exchange(active_, std::nullopt)->recorder;
  // Cancelled before its countdown ended, the panel is back to choosing a region; after, it had
  // stepped aside for the take, which is gone, and it would count as open for ever.
  CapturePanel& panel = context_.panels.recording;
  if (panel.is_stepped_aside()) panel.hide_fullscreen_panel();
  recorder->run(
      [](ScreenRecorder& cancelled) {
        cancelled.cancel_recording();
        return Result<>();
      },
      log_and_reply("取消", std::move(reply)));
}

Result<> Recording::stop() {
  if (!active_) return fail(kNoRecording);
  active_->countdown_end.stopping = true;
  decide_take_start();
  const Moment stopped_at = Clock::now();
  const Active stopped = *std::exchange(active_, std::nullopt);
  context_.panels.recording.hide_fullscreen_panel();

  video_export::EditorWindow editor(context_);
  ++takes_being_finished_;
  stopped.recorder->run(
      [stopped_at, ffmpeg = sidecar_.path(), format = stopped.format,
       editor_closed = editor.stop_token()](ScreenRecorder& recorder) {
        return recorder.stop_recording(stopped_at).and_then([&](const Take& take) {
          keep_until_finished(take, format);
          // The user's take, made whole even if its editor is closed meanwhile: stopped halfway,
          // it would be kept and offered again at the next start, after the user closed it.
          auto finished = finish_recording(ffmpeg, take, editor_closed);
          if (finished) video_export::RecordingFolder(take.folder).release();
          return finished;
        });
      },
      [this, editor, format = stopped.format,
       folder = stopped.folder](Result<FinishedRecording> finished) {
        --takes_being_finished_;
        hand_over(context_, editor, format, folder, finished);
      });
  return {};
}

void Recording::clean_recording_folders() {
  // A second cleaning would take the folders of this run's recordings.
  if (std::exchange(recording_folders_cleaned_, true)) return;
  context_.tasks.run(
      [recordings = context_.folders.recordings()] {
        return Result<std::vector<Path>>(clear_recordings_folder(recordings));
      },
      [this](Result<std::vector<Path>> unfinished) {
        sidecar_.when_settled([this, folders = unfinished.value_or(std::vector<Path>{})] {
          // Without ffmpeg they wait for a later start.
          if (sidecar_.state() != ffmpeg::Sidecar::State::kReady) return;
          for (const Path& folder : folders) reopen_unfinished(folder);
        });
      });
}

void Recording::reopen_unfinished(const Path& folder) {
  context_.tasks.run(
      std::bind_front(make_editable, sidecar_.path(), folder),
      [this, folder](Result<video_export::EditableRecording> recording) {
        if (!recording) {
          log::error("[录屏] 无法恢复未完成的录制 {}: {}", folder, recording.error());
          context_.messages.error(
              fmt::format("上次的录制无法恢复，文件暂留在 {}，下次启动时删除", folder.string()));
          return video_export::RecordingFolder(folder).release();
        }
        log::info("[录屏] 恢复未完成的录制: {}", folder);
        // Once the editor has it, the recording is ordinary work again.
        video_export::EditorWindow editor(context_, [folder](const video_export::EditorWindow&) {
          video_export::RecordingFolder(folder).release();
        });
        editor.deliver(*recording);
      });
}

void Recording::refocus_panel() {
  // Once the recording runs, the keyboard belongs to what is being recorded.
  if (!context_.panels.recording.is_open() || (active_ && !active_->awaiting_report())) return;
  context_.panels.recording.window().focus();
  log::info("[activate_screen_recording_window_by_cursor] 重新聚焦录屏窗口");
}

void Recording::list_audio_devices(Reply<Json> reply) {
  context_.tasks.run([sound = sound_] { return list_microphones(*sound).map(audio_device_list); },
                     std::move(reply));
}

bool Recording::is_active(const std::weak_ptr<RecorderQueue>& recorder) const {
  return active_ && active_->recorder == recorder.lock();
}

}  // namespace korvo::recording
