#include "features/device_frame/frame_cache.h"

#include "base/download.h"
#include "base/files.h"
#include "base/log.h"
#include "imaging/codec.h"

namespace korvo::device_frame {
namespace {

constexpr std::int64_t kMaxPictureBytes = 32 << 20;

// Only what decodes enters the cache: an error page would otherwise stay there for good.
Result<imaging::Image> download_into(const Path& file, const Download& request) {
  return download(request).and_then([&](const std::string& bytes) {
    return imaging::decode(bytes).and_then([&](imaging::Image picture) {
      return make_folder(file.parent_path())
          .and_then([&] { return replace_file(file, bytes); })
          .map([&] { return std::move(picture); });
    });
  });
}

}  // namespace

Result<imaging::SharedImage> FrameCache::fetch(const ModelConfig& model) const {
  const Path file = file_of(model);
  if (auto cached = imaging::load(file)) return imaging::share(*std::move(cached));
  remove_file(file);
  if (static_host.empty()) return nullptr;

  const std::string url =
      fmt::format("{}/ai-screenshot/static/wrappers/{}", static_host, model.name);
  log::console("url {}", url);
  auto picture = download_into(file, {.url = url, .max_bytes = kMaxPictureBytes, .stop = stop});
  if (!picture) {
    log::error("模型图片下载失败: {} ({})", url, picture.error());
    return fail("模型图片下载失败");
  }
  log::info("下载模型图片成功: {}", url);
  return imaging::share(*std::move(picture));
}

}  // namespace korvo::device_frame
