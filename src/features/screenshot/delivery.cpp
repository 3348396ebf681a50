#include "features/screenshot/delivery.h"

#include <nlohmann/json.hpp>

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "features/screenshot/thumbnail.h"
#include "shell/permissions.h"
#include "windows/context.h"

namespace korvo::screenshot {
namespace {

using imaging::Picture;

constexpr int kClipboardRetries = 20;
constexpr std::chrono::milliseconds kRetryDelay{100};

Result<> encode_for_clipboard(const Picture& picture) {
  const Result<QByteArray>& png = picture.png();
  if (!png) {
    log::error("[crop_image] 图片编码失败: {}", png.error());
    return fail(png.error());
  }
  log::info("[crop_image] 图片编码成功，大小: {} 字节", png->size());
  return {};
}

Result<> write(const Picture& picture, const Delivery::Target& file) {
  return file.path.and_then([&](const Path& path) { return picture.save(path, file.links); });
}

// The pages keep the manual save folder in the settings, so it counts even before it joins the
// scope, and is checked in the same way.
Delivery::Target chosen_file(const PathInScope& file, const Path& manual_folder) {
  Delivery::Target target = Delivery::Target::named(file);
  if (target.path || manual_folder.empty()) return target;
  FileScope manual;
  manual.allow_folder_in_fs_scope(manual_folder);
  if (auto in_manual_folder = manual.check(file.given)) target.path = std::move(in_manual_folder);
  return target;
}

}  // namespace

Delivery::Target Delivery::Target::named(const PathInScope& file) {
  return {file.given, file.resolved, Links::kRefused};
}

// Its folder may be reached through links of the user's own, and the file is written in it.
Delivery::Target Delivery::Target::own(Path file) {
  return {file, file, Links::kFollowed};
}

Delivery::Delivery(Context& context)
    : Delivery({context.folders, context.tasks, context.store, context.clipboard, context.messages,
                [&context](const std::string& file_name) {
                  context.windows.emit_to(WindowKind::kMain, "file_saved", file_name);
                }}) {}

void Delivery::copy(Picture picture, Target auto_save, Reply<> done) {
  log::info("[copy_image] 正在复制图片到剪贴板，图片尺寸: {}x{}", picture.size().width,
            picture.size().height);
  const auto after_copy = [=, this](Result<> copied) {
    if (!copied) return done(copied);
    services_.messages.success("已复制到剪贴板");
    if (auto_save.is_none() || !keeps_every_picture()) return done({});
    log::info("[crop_image] 已开启自动保存，正在保存图片到: {}", auto_save.given);
    save_in_gallery(picture, auto_save, [this, done](Result<> saved) {
      if (!saved) services_.messages.error("保存失败");
      done({});
    });
  };
  const auto after_encoding = [=, this](Result<> encoded) {
    if (!encoded) return done(encoded);
    const Result<> written = services_.clipboard.write_png(*picture.png());
    if (!written) {
      log::error("[crop_image] 写入剪贴板失败: {}", written.error());
      return write_clipboard_with_retry(picture, 1, after_copy);
    }
    log::info("[crop_image] 图片已成功复制到剪贴板");
    after_copy({});
  };
  services_.tasks.run([picture] { return encode_for_clipboard(picture); }, after_encoding);
}

void Delivery::write_clipboard_with_retry(Picture picture, int attempt, Reply<> done) {
  services_.tasks.after(kRetryDelay, [=, this] {
    log::warn("[crop_image] 第{}次重试写入剪贴板...", attempt);
    const Result<> written = services_.clipboard.write_png(*picture.png());
    if (written) {
      log::info("[crop_image] 第{}次重试成功写入剪贴板", attempt);
      return done({});
    }
    log::warn("[crop_image] 第{}次重试失败: {}", attempt, written.error());
    if (attempt < kClipboardRetries) return write_clipboard_with_retry(picture, attempt + 1, done);
    log::error("[crop_image] 写入剪贴板失败（重试{}次后）: {}", kClipboardRetries, written.error());
    done(written);
  });
}

void Delivery::save_in_gallery(Picture picture, Target file, Reply<> done) {
  const Path thumbnail = services_.folders.thumbnails() / file.given.filename();
  const auto write_both = [picture, file, thumbnail]() -> Result<> {
    return write(picture, file).and_then([&] {
      log::info("[save_image] 图片保存成功: {}", file.given);
      log::info("[save_image] 正在生成缩略图");
      return write_thumbnail(picture.rows(), thumbnail);
    });
  };
  save(std::move(picture), write_both, file.given, /*in_gallery=*/true, std::move(done));
}

void Delivery::save_as(Picture picture, const PathInScope& file, Reply<> done) {
  const auto write_chosen = [picture, file,
                             manual_folder = services_.store.text("manual_save_path")] {
    return write(picture, chosen_file(file, manual_folder)).map([&] {
      log::info("[save_image] 图片保存成功: {}", file.given);
    });
  };
  save(std::move(picture), write_chosen, file.given, /*in_gallery=*/false, std::move(done));
}

void Delivery::save(Picture picture, std::function<Result<>()> write, Path file, bool in_gallery,
                    Reply<> done) {
  log::info("[save_image] 正在保存图片，类型: {}, 路径: {}, 尺寸: {}x{}",
            in_gallery ? "save" : "saveAs", file, picture.size().width, picture.size().height);
  const auto announce = [=, this](Result<> saved) {
    if (saved && !in_gallery) {
      log::info("[save_image] 显示保存成功提示");
      services_.messages.success("已保存");
    } else if (saved) {
      services_.announce_in_gallery(file.filename());
      log::info("[gen_thumbnail] 已通知前端文件保存完成");
    }
    done(saved);
  };
  services_.tasks.run(
      [write] {
        const Result<> written = write();
        if (!written) log::error("[save_image] 保存图片失败: {}", written.error());
        return written;
      },
      announce);
}

void Delivery::auto_save(Picture picture, Target file, Reply<> done) {
  if (!keeps_every_picture()) return done({});
  save_in_gallery(std::move(picture), std::move(file), [done](Result<> saved) {
    if (!saved) log::error("[handle_auto_save] 自动保存图片失败: {}", saved.error());
    done(saved);
  });
}

Delivery::Target Delivery::new_gallery_file() const {
  const Path chosen = services_.store.text("custom_screenshots_path");
  return Target::own((chosen.empty() ? services_.folders.screenshots() : chosen) /
                     fmt::format("{}.png", unique_timestamp_ms()));
}

bool Delivery::keeps_every_picture() const {
  return services_.store.flag("copy_auto_save");
}

}  // namespace korvo::screenshot
