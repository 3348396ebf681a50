#include "ffmpeg/covers.h"

#include <vector>

#include "base/files.h"
#include "base/log.h"

namespace korvo::ffmpeg {
namespace {

struct Method {
  const char* filter;
  const char* quality;
};

constexpr Method kCropped{
    R"(scale=228:-1,crop=min(228\,iw):min(176\,ih):(iw-min(228\,iw))/2:(ih-min(176\,ih))/2)", "2"};
constexpr Method kScaledOnly{"scale=228:-1", "5"};

Path cover_file(const Path& folder, int number) {
  return folder / fmt::format("cover_{:03}.png", number);
}

Arguments seek_to(Seconds time) {
  return {"-ss", fmt::format("{:.2f}", time.count())};
}

Arguments picture_output(Method method, const Path& cover) {
  // Without "-update", a "%d" in the path would be taken for a numbering pattern.
  return {"-vframes",     "1",       "-vf", method.filter, "-q:v",
          method.quality, "-update", "1",   cover.string()};
}

Result<Outcome> write_frame(const Path& ffmpeg, const Path& video, const Arguments& seek,
                            Method method, const Path& cover) {
  Arguments arguments{"-y"};
  append(arguments, seek);
  append(arguments, input_file(video));
  append(arguments, picture_output(method, cover));
  return run(ffmpeg, std::move(arguments));
}

// Starting ffmpeg and its threads costs several times what decoding a cover does.
bool write_all_in_one_run(const Path& ffmpeg, const Path& video, const Path& folder,
                          Seconds duration) {
  Arguments inputs{"-y", "-filter_threads", "1"};
  Arguments outputs;
  for (int number = 0; number < kCoverCount; ++number) {
    append(inputs, seek_to(cover_time(number, duration)));
    append(inputs, {"-threads", "1"});
    append(inputs, input_file(video));
    append(outputs, {"-map", fmt::format("{}:v:0", number), "-threads", "1"});
    append(outputs, picture_output(kCropped, cover_file(folder, number)));
  }
  append(inputs, outputs);
  const auto outcome = run(ffmpeg, std::move(inputs));
  return outcome && outcome->succeeded();
}

// Fails only when ffmpeg cannot be started.
Result<> write_cover(const Path& ffmpeg, const Path& video, int number, Seconds time,
                     const Path& cover) {
  const Arguments seek = seek_to(time);
  auto outcome = write_frame(ffmpeg, video, seek, kCropped, cover);
  if (outcome && !outcome->succeeded()) {
    log::warn("[extract_cover_images] 提取第{}张封面图失败", number + 1);
    outcome = write_frame(ffmpeg, video, seek, kScaledOnly, cover);
    if (outcome && !outcome->succeeded()) {
      log::error("[extract_cover_images] 备用方法提取第{}张封面图也失败", number + 1);
    }
  }
  return outcome.map([](const Outcome&) {});
}

}  // namespace

Seconds cover_time(int number, Seconds duration) {
  if (duration <= Seconds(kCoverCount)) return duration * number / kCoverCount;
  constexpr Seconds kMargin{1};
  return kMargin + (duration - 2 * kMargin) * number / (kCoverCount - 1);
}

Result<> extract_cover_images(const Path& ffmpeg, const Path& video, const Path& folder,
                              Seconds duration) {
  log::info("[extract_cover_images] 开始提取封面图");
  if (const auto made = make_folder(folder); !made) {
    log::error("[extract_cover_images] 创建封面图目录失败: {}", made.error());
    return fail("创建封面图目录失败: {}", made.error());
  }

  const bool one_by_one = !write_all_in_one_run(ffmpeg, video, folder, duration);
  std::vector<Path> missing;
  for (int number = 0; number < kCoverCount; ++number) {
    const Path cover = cover_file(folder, number);
    if (one_by_one) {
      auto written = write_cover(ffmpeg, video, number, cover_time(number, duration), cover);
      if (!written) return written;
    }
    if (!is_file(cover)) missing.push_back(cover);
  }
  log::info("[extract_cover_images] 成功生成 {} 张封面图", kCoverCount - std::ssize(missing));

  if (!missing.empty()) log::warn("[extract_cover_images] 生成的封面图数量不足，使用最后一帧补充");
  for (const Path& cover : missing) {
    std::ignore = write_frame(ffmpeg, video, {"-sseof", "-1"}, kCropped, cover);
  }
  return {};
}

}  // namespace korvo::ffmpeg
