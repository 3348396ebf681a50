#include "features/recording/recording_panel.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "features/screenshot/snap_targets.h"
#include "platform/screen_capture.h"

namespace korvo::recording {
namespace {

using State = ffmpeg::Sidecar::State;

bool is_ready_to_record(Context& context, ffmpeg::Sidecar& sidecar) {
  if (context.store.flag("forbidden")) {
    log::warn("[录屏][open_screen_recording_event] 禁止操作");
    return false;
  }
  if (!context.panels.recording.is_loaded()) {
    log::warn("[open_screen_recording_event] 录屏窗口未创建，无法继续操作");
    return false;
  }
  if (const auto readable = platform::check_screen_is_readable(); !readable) {
    context.messages.error("录屏失败: " + readable.error());
    return false;
  }
  if (sidecar.state() == State::kReady) return true;

  log::warn("[open_screen_recording_event] FFmpeg 未安装，录屏功能无法使用");
  if (sidecar.state() == State::kFailed) {
    context.messages.error(ffmpeg::kInstallFailedMessage);
  } else {
    context.messages.show_modal_window(
        kInstallingModal, {"RECORDING_INIT", "组件正在初始化", "录屏组件正在初始化中，请稍后..."});
    sidecar.announce_when_ready();
  }
  return false;
}

}  // namespace

void open_recording_panel(Context& context, ffmpeg::Sidecar& sidecar,
                          platform::WindowList& window_list) {
  log::info("[录屏][open_screen_recording_event] 打开录屏窗口");
  CapturePanel& panel = context.panels.recording;
  if (panel.is_open() || context.panels.screenshot.is_open()) {
    return log::info("[open_screen_recording_event] 录屏窗口已经显示，跳过");
  }
  if (!is_ready_to_record(context, sidecar)) return panel.restore_main_window();
  const auto layout = platform::get_all_monitors(context.display);
  if (layout.monitors.empty()) {
    log::warn("[open_screen_recording_event] 未检测到可用显示器或屏幕ID列表为空");
    return panel.restore_main_window();
  }

  panel.cover(layout);
  Window& window = panel.window();
  const LogicalSize size = to_logical(layout.bounds.size(), layout.main_scale_factor);
  window.emit("screen_recording_data",
              {{"label", window.label()}, {"width", size.width}, {"height", size.height}});
  window.emit("screen_recording_window_positions",
              screenshot::window_positions(window_list, layout));
  panel.show_fullscreen_panel();
  log::info("[录屏][open_screen_recording_event] 录屏窗口打开");
}

void announce_installation(Context& context, State state) {
  if (state == State::kReady) {
    context.messages.show_modal_window(
        kInstalledModal, {"RECORDING_INIT_COMPLETE", "组件初始化完成", "录屏组件初始化完成"});
  } else {
    context.windows.close_panel(kInstallingModal);
    context.messages.error(ffmpeg::kInstallFailedMessage);
  }
}

}  // namespace korvo::recording
