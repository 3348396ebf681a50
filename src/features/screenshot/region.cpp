#include "features/screenshot/region.h"

#include "base/files.h"
#include "base/log.h"
#include "imaging/codec.h"
#include "imaging/compose.h"
#include "imaging/data_url.h"

namespace korvo::screenshot {
namespace {

using imaging::Image;

template <class T>
Result<T> logged(Result<T> result, std::string_view what_failed) {
  if (!result) log::error("{}: {}", what_failed, result.error());
  return result;
}

Result<Image> overlay_mask(Image image, const std::string& mask, std::string_view on_bad_mask) {
  return logged(imaging::base64_to_image(mask), on_bad_mask).map([&](const Image& drawing) {
    imaging::overlay(image, drawing);
    return std::move(image);
  });
}

}  // namespace

Result<Image> annotated_crop(const Region& region, const std::string& mask) {
  auto image = logged(region.crop(), "[screenshot_crop_event] 裁剪图片失败");
  if (!image || mask.empty()) return image;
  log::info("[screenshot_crop_event] 开始叠图");
  return overlay_mask(*std::move(image), mask, "[screenshot_crop_event] 读取画板图片失败");
}

Result<std::string> crop_image_event(const Region& region, const std::string& mask) {
  auto image = logged(region.crop(), "[crop_image_event] 裁剪图片失败");
  if (image && !mask.empty()) {
    log::info("[crop_image_event] 检测到 mask_data，开始叠图");
    image = overlay_mask(*std::move(image), mask, "[crop_image_event] 读取 mask_data 失败");
  }
  return image.and_then(imaging::image_to_base64);
}

Result<std::string> overlay_image_event(const PathInScope& file, const std::string& mask) {
  const auto bytes = file.resolved.and_then(
      [](const Path& allowed) { return read_file(allowed, Links::kRefused); });
  return logged(bytes, "[overlay_image_event] 打开 path 图片文件失败")
      .and_then([](const std::string& bytes) {
        return logged(imaging::decode(bytes), "[overlay_image_event] 解码 path 图片失败");
      })
      .and_then([&](Image image) {
        return overlay_mask(std::move(image), mask, "[overlay_image_event] 读取 mask_data 失败");
      })
      .and_then([](const Image& image) {
        return logged(imaging::image_to_base64(image), "[overlay_image_event] 图片转 base64 失败");
      });
}

Result<std::vector<imaging::QrCode>> recognize_qr_codes(const Region& region) {
  return logged(region.crop(), "[screenshot_qr_code_event] 二维码识别裁剪图片失败")
      .map([](const Image& image) {
        if (image.empty()) log::error("[screenshot_qr_code_event] 图像尺寸无效");
        return imaging::find_qr_codes(image);
      });
}

}  // namespace korvo::screenshot
