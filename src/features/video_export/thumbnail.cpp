#include "features/video_export/thumbnail.h"

#include <cmath>

#include "base/files.h"
#include "features/video_export/encode.h"

namespace korvo::video_export {

std::string thumbnail_name(std::int64_t stamp, std::string_view extension, ffmpeg::Seconds length) {
  if (extension != "mp4") return fmt::format("{}_gif.png", stamp);
  return fmt::format("{}_{}s.png", stamp, std::lround(length.count()));
}

Result<> make_video_thumbnail(const Path& ffmpeg, const Path& video, ffmpeg::Seconds length,
                              const Path& thumbnail) {
  if (const auto made = make_folder(thumbnail.parent_path()); !made) {
    return fail("无法创建 Thumbnails 目录: {}", made.error());
  }
  // The picture at one second, unless the clip may have none that late.
  const ffmpeg::Arguments seek{"-ss", length.count() >= 1.25 ? "1" : "0"};
  // Seeking the input is quicker, but a GIF's frames each build on the one before.
  ffmpeg::Arguments arguments{"-threads", "1"};
  ffmpeg::append(arguments, ffmpeg::input_file(video));
  arguments.insert(video.extension() == ".gif" ? arguments.end() : arguments.begin(), seek.begin(),
                   seek.end());
  ffmpeg::append(arguments, {"-update", "1", "-vf",
                             "scale=228:176:force_original_aspect_ratio=decrease:flags=area"});

  PendingFile pending(thumbnail);
  const auto ran = run_into(ffmpeg, std::move(arguments), pending.path(),
                            ffmpeg::bounds_for(ffmpeg::Job::kPicture, length));
  if (!ran) return fail("执行 ffmpeg 提取预览图失败: {}", ran.error());
  if (!is_file(pending.path())) return fail("预览图文件未生成");
  return pending.commit();
}

}  // namespace korvo::video_export
