#include "features/video_export/variants.h"

#include <algorithm>
#include <cmath>

#include "base/files.h"
#include "base/log.h"
#include "features/video_export/encode.h"
#include "ffmpeg/concat.h"
#include "ffmpeg/covers.h"
#include "ffmpeg/probe.h"

namespace korvo::video_export {
namespace {

using ffmpeg::append;
using ffmpeg::Arguments;
using ffmpeg::number_text;
using ffmpeg::Seconds;

constexpr double kChunkBytes = 400e6;
constexpr double kBytesPerPixelSecond = 1.5 * 30;

Path file_of(const Path& folder, PlayOrder order) {
  return folder / names_of(order).file;
}

// The sound stays uncompressed until the chunks are joined: AAC would click at every seam.
Arguments chunk_arguments(const Path& input, const Chunk& chunk) {
  const std::string length = number_text(chunk.length.count());
  Arguments arguments{"-ss", number_text(chunk.start.count()), "-t", length};
  append(arguments, ffmpeg::input_file(input));
  append(arguments, {"-vf", "fps=30,reverse", "-af", "apad=whole_dur=" + length + ",areverse"});
  append(arguments, ffmpeg::fast_h264_arguments());
  append(arguments, {"-pix_fmt", "yuv420p", "-c:a", "pcm_s16le"});
  return arguments;
}

Result<Seconds> reverse_through(const Path& ffmpeg, const Path& input, const Path& work_folder,
                                const Path& output, const std::stop_token& stop) {
  const auto duration = ffmpeg::get_video_duration(ffmpeg, input, stop);
  if (!duration) return duration;
  const auto size = ffmpeg::get_video_dimensions(ffmpeg, input, stop);
  if (!size) return fail(size.error());

  std::vector<Path> parts;
  for (const Chunk& chunk : reversal_chunks(*duration, *size)) {
    parts.push_back(work_folder / fmt::format("{}.mov", parts.size()));
    const auto reversed = run_into(ffmpeg, chunk_arguments(input, chunk), parts.back(),
                                   ffmpeg::bounds_for(ffmpeg::Job::kVideo, chunk.length), stop);
    if (!reversed) return fail(reversed.error());
  }
  const Path list = work_folder / "parts.txt";
  return replace_file(list, ffmpeg::concat_list(parts)).and_then([&] {
    Arguments arguments = ffmpeg::concat_input(list);
    append(arguments, {"-c:v", "copy", "-c:a", "aac", "-movflags", "+faststart"});
    return encode(ffmpeg, arguments, output, *duration, stop);
  });
}

Result<> generate_reverse_mp4(const Path& ffmpeg, const Path& input, const Path& output,
                              const std::stop_token& stop) {
  const Path work_folder = output.parent_path() / ".reversing";
  const auto reversed = make_folder(work_folder).and_then([&] {
    return reverse_through(ffmpeg, input, work_folder, output, stop);
  });
  std::ignore = remove_tree(work_folder);
  if (reversed) return {};
  log::error("[generate_reverse_mp4] {}", reversed.error());
  return fail("ffmpeg生成倒放视频失败");
}

// When only one half has sound, it lies under both.
Arguments boomerang_graph(bool input_has_audio, bool reversed_has_audio) {
  if (!input_has_audio && !reversed_has_audio) {
    return {"-filter_complex", "[0:v][1:v]concat=n=2:v=1[v]", "-map", "[v]"};
  }
  const std::string graph = fmt::format("[0:v][{}:a][1:v][{}:a]concat=n=2:v=1:a=1[v][a]",
                                        input_has_audio ? 0 : 1, reversed_has_audio ? 1 : 0);
  return {"-filter_complex", graph, "-map", "[v]", "-map", "[a]", "-b:a", "128k", "-ar", "44100"};
}

Result<Seconds> generate_boomerang_mp4(const Path& ffmpeg, const Path& input, const Path& reversed,
                                       const Path& output, const std::stop_token& stop) {
  const bool input_has_audio = ffmpeg::has_audio_stream(ffmpeg, input, stop);
  const bool reversed_has_audio = ffmpeg::has_audio_stream(ffmpeg, reversed, stop);
  log::info("[generate_boomerang_mp4] 音频流检测: 输入文件={}, 倒放文件={}", input_has_audio,
            reversed_has_audio);

  Arguments arguments = ffmpeg::input_file(input);
  append(arguments, ffmpeg::input_file(reversed));
  append(arguments, boomerang_graph(input_has_audio, reversed_has_audio));
  append(arguments, mp4_arguments());
  log::info("[generate_boomerang_mp4] 执行命令: ffmpeg {} {}", ffmpeg::to_text(arguments), output);

  const auto length = ffmpeg::get_video_duration(ffmpeg, input, stop).and_then([&](Seconds half) {
    return encode(ffmpeg, arguments, output, 2 * half, stop);
  });
  if (length) return length;
  log::error("[generate_boomerang_mp4] {}", length.error());
  return fail("ffmpeg生成正放后倒放视频失败");
}

}  // namespace

std::vector<Chunk> reversal_chunks(Seconds duration, PhysicalSize size) {
  // Whole seconds, as that is where the key frames are.
  const double fitting = kChunkBytes / (kBytesPerPixelSecond * size.width * size.height);
  const Seconds length{std::clamp(std::floor(fitting), 1.0, 60.0)};

  // A short rest joins the chunk before it: alone it might hold sound and no picture.
  const long count = std::max(1L, std::lround(duration / length));
  std::vector<Chunk> chunks;
  Seconds end = duration;
  for (long index = count - 1; index >= 0; --index) {
    const Seconds start = index * length;
    chunks.push_back({start, end - start});
    end = start;
  }
  return chunks;
}

Result<> generate_variant(const Path& ffmpeg, const Path& folder, PlayOrder order,
                          const std::stop_token& stop) {
  const Path input = file_of(folder, PlayOrder::kNormal);
  const Path output = file_of(folder, order);
  switch (order) {
    case PlayOrder::kNormal:
      break;
    case PlayOrder::kReverse:
      return generate_reverse_mp4(ffmpeg, input, output, stop);
    case PlayOrder::kBoomerang: {
      const Path covers = folder / "boomerang-covers";
      const auto made =
          generate_boomerang_mp4(ffmpeg, input, file_of(folder, PlayOrder::kReverse), output, stop)
              .and_then([&](Seconds length) {
                return ffmpeg::extract_cover_images(ffmpeg, output, covers, length, stop);
              });
      // The editor takes a video that is there for one that is whole, covers and all.
      if (!made) {
        std::ignore = remove_file(output);
        std::ignore = remove_tree(covers);
      }
      return made;
    }
  }
  return {};
}

}  // namespace korvo::video_export
