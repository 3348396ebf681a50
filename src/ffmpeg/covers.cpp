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

// Pictures of a video of that length.
struct Covering {
  const Path& ffmpeg;
  const Path& video;
  Bounds bounds;
  std::stop_token stop;
};

Arguments picture_output(const Covering& job, Method method, const Path& cover) {
  Arguments arguments = output_bounds(job.bounds);
  // Without "-update", a "%d" in the path would be taken for a numbering pattern.
  append(arguments, {"-vf", method.filter, "-q:v", method.quality, "-update", "1", cover.string()});
  return arguments;
}

Result<Outcome> write_frame(const Covering& job, const Arguments& seek, Method method,
                            const Path& cover) {
  Arguments arguments{"-y"};
  append(arguments, seek);
  append(arguments, input_file(job.video));
  append(arguments, picture_output(job, method, cover));
  return run(job.ffmpeg, std::move(arguments), job.bounds, job.stop);
}

// Starting ffmpeg and its threads costs several times what decoding a cover does.
bool write_all_in_one_run(const Covering& job, const Path& folder, Seconds duration) {
  Arguments inputs{"-y", "-filter_threads", "1"};
  Arguments outputs;
  for (int number = 0; number < kCoverCount; ++number) {
    append(inputs, seek_to(cover_time(number, duration)));
    append(inputs, {"-threads", "1"});
    append(inputs, input_file(job.video));
    append(outputs, {"-map", fmt::format("{}:v:0", number), "-threads", "1"});
    append(outputs, picture_output(job, kCropped, cover_file(folder, number)));
  }
  append(inputs, outputs);
  const auto outcome = run(job.ffmpeg, std::move(inputs), job.bounds, job.stop);
  return outcome && outcome->succeeded();
}

// Fails only when ffmpeg cannot be started.
Result<> write_cover(const Covering& job, int number, Seconds time, const Path& cover) {
  const Arguments seek = seek_to(time);
  auto outcome = write_frame(job, seek, kCropped, cover);
  if (outcome && !outcome->succeeded()) {
    log::warn("[extract_cover_images] 提取第{}张封面图失败", number + 1);
    outcome = write_frame(job, seek, kScaledOnly, cover);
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
                              Seconds duration, std::stop_token stop) {
  log::info("[extract_cover_images] 开始提取封面图");
  if (const auto made = make_folder(folder); !made) {
    log::error("[extract_cover_images] 创建封面图目录失败: {}", made.error());
    return fail("创建封面图目录失败: {}", made.error());
  }

  const Covering job{ffmpeg, video, bounds_for(Job::kPicture, duration), std::move(stop)};
  const bool one_by_one = !write_all_in_one_run(job, folder, duration);
  std::vector<Path> missing;
  for (int number = 0; number < kCoverCount; ++number) {
    const Path cover = cover_file(folder, number);
    if (one_by_one) {
      auto written = write_cover(job, number, cover_time(number, duration), cover);
      if (!written) return written;
    }
    if (!is_file(cover)) missing.push_back(cover);
  }
  log::info("[extract_cover_images] 成功生成 {} 张封面图", kCoverCount - std::ssize(missing));

  if (!missing.empty()) log::warn("[extract_cover_images] 生成的封面图数量不足，使用最后一帧补充");
  for (const Path& cover : missing) {
    std::ignore = write_frame(job, {"-sseof", "-1"}, kCropped, cover);
  }
  return {};
}

}  // namespace korvo::ffmpeg
