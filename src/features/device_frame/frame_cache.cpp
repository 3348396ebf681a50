#include "features/device_frame/frame_cache.h"

#include <cmath>

#include "base/download.h"
#include "base/files.h"
#include "base/log.h"
#include "imaging/codec.h"

namespace korvo::device_frame {
namespace {

constexpr std::int64_t kMaxPictureBytes = 32 << 20;

// A picture of other proportions than its device's is not that device's picture, and would lay a
// stretched patch over the screenshot.
constexpr double kProportionTolerance = 0.02;

bool fits(const imaging::Image& picture, const ModelConfig& model) {
  if (picture.width() <= 0 || picture.height() <= 0) return false;
  const double expected = model.frame_width / model.frame_height;
  const double found = static_cast<double>(picture.width()) / picture.height();
  return std::abs(found / expected - 1) <= kProportionTolerance;
}

// Only the model's picture enters the cache: an error page would otherwise stay there for good.
Result<imaging::Image> download_into(const Path& file, const Download& request,
                                     const ModelConfig& model) {
  return download(request).and_then([&](const std::string& bytes) {
    return imaging::decode(bytes).and_then([&](imaging::Image picture) -> Result<imaging::Image> {
      if (!fits(picture, model)) {
        return fail("{}x{} is not a picture of {}", picture.width(), picture.height(), model.name);
      }
      return make_folder(file.parent_path())
          .and_then([&] { return replace_file(file, bytes); })
          .map([&] { return std::move(picture); });
    });
  });
}

}  // namespace

Result<imaging::SharedImage> FrameCache::fetch(const ModelConfig& model) const {
  const Path file = file_of(model);
  if (auto cached = imaging::load(file)) {
    if (fits(*cached, model)) return imaging::share(*std::move(cached));
    log::warn("模型图片与机型不符，已从缓存删除: {}", file);
  }
  std::ignore = remove_file(file);
  if (static_host.empty()) return nullptr;

  const std::string url =
      fmt::format("{}/ai-screenshot/static/wrappers/{}", static_host, model.name);
  log::console("url {}", url);
  auto picture =
      download_into(file, {.url = url, .max_bytes = kMaxPictureBytes, .stop = stop}, model);
  if (!picture) {
    log::error("模型图片下载失败: {} ({})", url, picture.error());
    return fail("模型图片下载失败");
  }
  log::info("下载模型图片成功: {}", url);
  return imaging::share(*std::move(picture));
}

}  // namespace korvo::device_frame
