#include "features/screenshot/thumbnail.h"

#include <algorithm>

#include "base/log.h"
#include "imaging/codec.h"
#include "imaging/resize.h"

namespace korvo::screenshot {
namespace {

constexpr PhysicalSize kTile{228, 176};
constexpr PhysicalSize kThinnest{114, 88};

float aspect_ratio(PhysicalSize size) {
  return static_cast<float>(size.width) / static_cast<float>(size.height);
}

}  // namespace

PhysicalSize thumbnail_size(PhysicalSize image) {
  const float ratio = aspect_ratio(image);
  const auto with_width = [&](int width) { return PhysicalSize{width, to_pixel(width / ratio)}; };
  const auto with_height = [&](int height) {
    return PhysicalSize{to_pixel(height * ratio), height};
  };

  PhysicalSize box =
      ratio > aspect_ratio(kTile) ? with_width(kTile.width) : with_height(kTile.height);
  if (box.width < kThinnest.width) box = with_width(kThinnest.width);
  if (box.height < kThinnest.height) box = with_height(kThinnest.height);
  return imaging::fit_inside(
      image, {std::min(box.width, image.width), std::min(box.height, image.height)});
}

Result<> write_thumbnail(const imaging::Rows& image, const Path& thumbnail) {
  log::info("[gen_thumbnail] 正在为文件 {} 生成缩略图", thumbnail.filename());
  log::info("[gen_thumbnail] 缩略图将保存到: {}", thumbnail);
  log::info("[gen_thumbnail] 原图尺寸: {}x{}", image.size().width, image.size().height);
  const PhysicalSize size = thumbnail_size(image.size());
  log::info("[gen_thumbnail] 原图宽高比: {:.2f}, 缩略图尺寸: {}x{}", aspect_ratio(image.size()),
            size.width, size.height);

  const Result<> saved =
      imaging::save(imaging::resize(image, size, imaging::Filter::kArea), thumbnail);
  if (saved) {
    log::info("[gen_thumbnail] 缩略图生成成功: {}", thumbnail);
  } else {
    log::error("[gen_thumbnail] 保存缩略图失败: {}", saved.error());
  }
  return saved;
}

}  // namespace korvo::screenshot
