#include "features/video_export/production.h"

#include "base/files.h"
#include "base/log.h"
#include "features/video_export/encode.h"
#include "features/video_export/export_arguments.h"
#include "features/video_export/recording_folder.h"
#include "features/video_export/thumbnail.h"
#include "ffmpeg/probe.h"

namespace korvo::video_export {
namespace {

std::string_view log_tag(const Order& order) {
  return order.edit.needs_rendering() ? "[crop_video]" : "[copy_video_without_crop]";
}

constexpr char kOverlaysFolder[] = "overlays";

// What the page laid over the video: its own renderings, or the downloaded stickers.
bool is_overlay_file(const Order& order, const Path& file) {
  return is_within(file, order.folder / kOverlaysFolder) || is_within(file, order.stickers);
}

Path source_of(const Order& order) {
  return order.folder / names_of(order.edit.play_order).file;
}

// A gallery that cannot be created shows as the failure to write into it.
Path prepare_target(const Order& order) {
  const Path folder = order.gallery.value_or(order.folder);
  if (const auto made = make_folder(folder); !made) {
    log::error("{} 创建自定义截图路径失败: {}", log_tag(order), made.error());
  }
  return folder / fmt::format("{}.{}", order.stamp, order.edit.extension());
}

// An export would loop for ever in search of a GIF's first frame, and leave a picture out silently.
bool is_readable(const Path& ffmpeg, const Overlay& overlay) {
  if (overlay.is_animated()) return ffmpeg::get_video_dimensions(ffmpeg, overlay.path).has_value();
  ffmpeg::Arguments arguments{"-xerror"};
  ffmpeg::append(arguments, ffmpeg::input_file(overlay.path, "image2pipe"));
  ffmpeg::append(arguments, {"-f", "null"});
  return run_into(ffmpeg, std::move(arguments), "-", ffmpeg::bounds_for(ffmpeg::Job::kQuestion))
      .has_value();
}

Result<> check_inputs(const Order& order) {
  if (!is_file(source_of(order))) return fail("视频文件不存在: {}", source_of(order));
  for (const Overlay& overlay : order.edit.overlays) {
    // ffmpeg would take anything but an absolute path for a protocol.
    if (!resolve(overlay.path) || !is_file(overlay.path)) {
      return fail("贴图文件不存在: {}", overlay.path);
    }
    if (!is_overlay_file(order, overlay.path))
      return fail("贴图文件不在贴图目录中: {}", overlay.path);
    if (!is_readable(order.ffmpeg, overlay)) return fail("贴图文件已损坏: {}", overlay.path);
  }
  return {};
}

Result<Product> crop_video(const Order& order) {
  const Path source = source_of(order);
  const auto duration = ffmpeg::get_video_duration(order.ffmpeg, source);
  if (!duration) return fail("裁剪视频失败: {}", duration.error());
  const auto edit = fit_to(order.edit, *duration);
  if (!edit) return fail(edit.error());

  if (!edit->is_gif() && edit->overlays.empty()) {
    log::info("[crop_video] 需要重新编码: 滤镜=true, 速度={}, 分辨率={}", edit->speed,
              edit->resolution);
  }
  const Path target = prepare_target(order);
  const auto arguments = export_arguments(
      *edit, source, [&] { return ffmpeg::has_audio_stream(order.ffmpeg, source); });
  log::info("[crop_video] 执行 {}命令: ffmpeg {} {}", edit->is_gif() ? "GIF 转换" : "MP4 裁剪叠加",
            ffmpeg::to_text(arguments), target);
  const auto encoded = encode(order.ffmpeg, arguments, target, edit->output_length());
  if (!encoded) return fail("裁剪视频失败: {}", encoded.error());
  return Product{target, edit->output_length()};
}

Result<Product> copy_video_without_crop(const Order& order) {
  log::info("[录屏] 用户未调整裁剪点，跳过裁剪步骤，直接复制文件");
  const Path source = source_of(order);
  const auto length = ffmpeg::verify_video(order.ffmpeg, source);
  if (!length) return fail(length.error());
  if (!order.gallery) {
    log::info("[copy_video_without_crop] 不自动保存，直接返回原始视频文件");
    return Product{source, *length};
  }
  const Path target = prepare_target(order);
  if (const auto copied = replace_with_copy(source, target); !copied) {
    return fail("复制视频文件失败: {}", copied.error());
  }
  return Product{target, *length};
}

}  // namespace

Result<Product> produce(const Order& order) {
  auto product = check_inputs(order).and_then([&] {
    return order.edit.needs_rendering() ? crop_video(order) : copy_video_without_crop(order);
  });
  if (!product) log::error("{} {}", log_tag(order), product.error());
  return product;
}

void conclude(const Order& order, const Product& product) {
  clear_recording_folder(order.folder, product.file, log_tag(order));
  if (!order.gallery) {
    log::info("{} auto_save 为 false，保留原始视频目录，只删除 covers 目录和 record.mp4 文件",
              log_tag(order));
  }
}

Result<std::string> list_in_gallery(const Order& order, const Product& product) {
  const std::string name = thumbnail_name(order.stamp, order.edit.extension(), product.length);
  const auto made =
      make_video_thumbnail(order.ffmpeg, product.file, product.length, order.thumbnails / name);
  if (!made) log::error("{} 生成预览图失败: {}", log_tag(order), made.error());
  return made.map([&] { return name; });
}

void withdraw(const Order& order, const Product& product) {
  if (product.file == source_of(order)) return;
  if (const auto removed = remove_file(product.file); !removed) {
    log::error("{} 删除文件失败 {}: {}", log_tag(order), product.file, removed.error());
  }
}

}  // namespace korvo::video_export
