#include "features/video_export/video_export.h"

#include <nlohmann/json.hpp>

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "features/video_export/decoders.h"
#include "features/video_export/editor_window.h"
#include "features/video_export/hand_over.h"
#include "features/video_export/preparation.h"
#include "features/video_export/production.h"
#include "features/video_export/recording_folder.h"
#include "features/video_export/variants.h"
#include "ffmpeg/sidecar.h"
#include "shell/commands.h"
#include "shell/permissions.h"
#include "windows/context.h"

namespace korvo::video_export {
namespace {

void log_request(const std::string& action, const Path& folder, const Edit& edit) {
  log::info(
      "[edited_recording_event] 视频编辑完成: 操作类型={}, 格式={}, 开始时间={}, 结束时间={}, "
      "输出路径={}, 是否手动调整了裁剪点={}, 播放顺序={}, 速度={}, 循环次数={}, 是否无限循环={}, "
      "分辨率={}, overlay={}",
      action, edit.format, ffmpeg::number_text(edit.start.count()),
      ffmpeg::number_text(edit.end.count()), folder, edit.crop_adjusted,
      names_of(edit.play_order).title, edit.speed, edit.loop_count, edit.is_infinite_loop,
      edit.resolution, describe(edit.overlays));
}

void report_failure(Messages& messages, const std::string& error, const Reply<>& reply) {
  messages.error("视频处理失败: " + error);
  reply(fail(error));
}

}  // namespace

VideoExport::VideoExport(Context& context, ffmpeg::Sidecar& sidecar)
    : context_(context), sidecar_(sidecar) {}

void VideoExport::add_commands(Commands& commands) {
  // Another program reads the file in the end, and what the clipboard names is the resolved path.
  commands.sync("copy_file_to_clipboard", {"path"}, [this](PathInScope file) -> Result<> {
    if (!file.resolved) return fail("复制文件到剪贴板失败: {}", file.resolved.error());
    return copy_file_to_clipboard(context_, *file.resolved);
  });
  commands.sync("open_recording_edit_window", {"format", "realPath"},
                [this](std::string format, PathInScope saved) -> Result<> {
                  if (!saved.resolved) return fail("打开编辑窗口失败: {}", saved.resolved.error());
                  open_recording_edit_window(format, *saved.resolved);
                  return {};
                });
  commands.async("generate_video_play_order", {"outputPath", "playOrder"},
                 [this](Reply<> reply, const Caller& caller, PathInScope folder, PlayOrder order) {
                   generate_video_play_order(caller, folder, order, reply);
                 });
  commands.async("edited_recording_event",
                 {"actionType", "format", "startTime", "endTime", "outputPath", "cropAdjusted",
                  "playOrder", "speed", "loopCount", "isInfiniteLoop", "resolution", "overlay"},
                 [this](Reply<> reply, std::string action, std::string format, float start,
                        float end, PathInScope folder, bool crop_adjusted, PlayOrder order,
                        float speed, std::uint32_t loop_count, bool is_infinite_loop,
                        std::string resolution, std::vector<Overlay> overlays) {
                   edited_recording_event(
                       action, folder,
                       {format, Seconds(start), Seconds(end), crop_adjusted, order, speed,
                        loop_count, is_infinite_loop, resolution, std::move(overlays)},
                       reply);
                 });
}

void VideoExport::open_recording_edit_window(const std::string& format, const Path& saved) {
  using State = ffmpeg::Sidecar::State;
  log::info("[{} 编辑] 打开编辑窗口", format);
  if (sidecar_.state() != State::kReady) {
    log::warn("[open_recording_edit_window] FFmpeg 未安装，{}编辑功能无法使用", format);
    if (sidecar_.state() == State::kFailed) {
      return context_.messages.error(ffmpeg::kInstallFailedMessage);
    }
    context_.messages.warning(format + "编辑功能正在初始化，请稍后再试");
    return sidecar_.announce_when_ready();
  }

  const Path folder = context_.folders.recordings() / std::to_string(unique_timestamp_ms());
  const auto prepare = [ffmpeg = sidecar_.path(), saved, folder, format](std::stop_token stop) {
    auto recording = prepare_recording_for_edit(ffmpeg, saved, folder, format, std::move(stop));
    if (recording) {
      log::info("[open_recording_edit_window] recording -> mp4 成功");
    } else {
      log::error("[open_recording_edit_window] recording -> mp4 失败: {}", recording.error());
      std::ignore = remove_tree(folder);
    }
    return recording;
  };
  EditorWindow(context_, [this, prepare](const EditorWindow& editor) {
    context_.tasks.run([prepare, closed = editor.stop_token()] { return prepare(closed); },
                       std::bind_front(&EditorWindow::deliver, editor));
  });
}

void VideoExport::generate_video_play_order(const Caller& caller, const PathInScope& named_folder,
                                            PlayOrder order, const Reply<>& reply) {
  if (order == PlayOrder::kNormal) return reply({});
  // A variant is only for the editor that shows it, and ends with that editor.
  const Window* editor = context_.registry.find(caller.label);
  if (!editor) return reply(fail("编辑窗口已关闭"));
  const auto folder = claim(named_folder);
  if (!folder) return reply(fail(folder.error()));
  context_.tasks.run(
      std::bind_front(generate_variant, sidecar_.path(), *folder, order, editor->closed_token()),
      release(*folder, reply));
}

void VideoExport::edited_recording_event(const std::string& action, const PathInScope& named_folder,
                                         Edit edit, const Reply<>& reply) {
  log_request(action, named_folder.given, edit);
  if (action != "copy" && action != "export") {
    log::error("未知的操作类型: {}", action);
    return reply(fail("未知的操作类型: {}", action));
  }
  const auto folder = validate(edit).and_then([&] { return claim(named_folder); });
  if (!folder) {
    log::error("[edited_recording_event] {}", folder.error());
    return report_failure(context_.messages, folder.error(), reply);
  }

  // Until the user has the video, a kill would otherwise cost the recording at the next start.
  if (const auto marked = RecordingFolder(*folder).keep({.format = edit.format}); !marked) {
    log::error("[edited_recording_event] {}", marked.error());
  }
  const Order order = order_for(*folder, std::move(edit));
  const auto hand_over = action == "copy" ? copy_video : export_video;
  const Reply<> done = release(*folder, [folder = *folder, reply](const Result<>& outcome) {
    RecordingFolder(folder).release();
    reply(outcome);
  });
  // Unlike a variant, it does not end with its editor, which hides itself while the video is made:
  // only its page's crash could close it then, and that must not cost the user the video. At
  // exit ffmpeg is ended with every child, and the folder is kept for the next start.
  context_.tasks.run(std::bind_front(produce, order), [=, this](const Result<Product>& product) {
    if (!product) return report_failure(context_.messages, product.error(), done);
    hand_over(context_, product->file,
              [=, this](const Result<>& delivered) { settle(order, *product, delivered, done); });
  });
}

Result<Path> VideoExport::claim(const PathInScope& named_folder) {
  if (!named_folder.resolved) return fail("不是录屏目录: {}", named_folder.given);
  auto folder = find_recording_folder(context_.folders.recordings(), *named_folder.resolved);
  if (folder && !busy_folders_.insert(*folder).second) return fail("该视频正在处理中");
  return folder;
}

Reply<> VideoExport::release(const Path& folder, const Reply<>& reply) {
  return [this, folder, reply](const Result<>& outcome) {
    busy_folders_.erase(folder);
    reply(outcome);
  };
}

Order VideoExport::order_for(const Path& folder, Edit edit) const {
  std::optional<Path> gallery;
  if (context_.store.flag("copy_auto_save")) {
    const Path custom = context_.store.text("custom_screenshots_path");
    gallery = custom.empty() ? context_.folders.recordings() : custom;
  }
  return {.ffmpeg = sidecar_.path(),
          .folder = folder,
          .edit = std::move(edit),
          .stickers = context_.folders.assets() / "overlays",
          .gallery = gallery,
          .thumbnails = context_.folders.thumbnails(),
          .stamp = unique_timestamp_ms()};
}

void VideoExport::settle(const Order& order, const Product& product, const Result<>& delivered,
                         const Reply<>& reply) {
  // The editor need not wait for the thumbnail, which costs another run of ffmpeg.
  if (delivered && order.gallery) {
    context_.tasks.run(std::bind_front(list_in_gallery, order, product),
                       [this](const Result<std::string>& thumbnail) {
                         if (thumbnail)
                           context_.windows.emit_to(WindowKind::kMain, "file_saved", *thumbnail);
                       });
  }
  context_.tasks.run(
      [=] {
        delivered ? conclude(order, product) : withdraw(order, product);
        return delivered;
      },
      reply);
}

}  // namespace korvo::video_export
