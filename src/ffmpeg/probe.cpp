#include "ffmpeg/probe.h"

#include <QDataStream>
#include <QFile>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

#include "base/files.h"
#include "base/log.h"

namespace korvo::ffmpeg {
namespace {

// Frames, sound packets and rounded durations never add up exactly.
constexpr Seconds kDurationTolerance{0.5};

bool mentions(const Outcome& outcome, std::string_view text) {
  return outcome.error_output.find(text) != std::string::npos;
}

std::string_view last_line(std::string_view text) {
  text = text.substr(0, text.find_last_not_of("\r\n") + 1);
  return text.substr(text.find_last_of("\r\n") + 1);
}

Result<Seconds> reported_duration(const Outcome& outcome, const Path& file) {
  static const std::regex kDuration(R"(\n  Duration: (\d{1,9}):(\d\d):(\d\d)\.(\d\d))");
  std::smatch match;
  if (!std::regex_search(outcome.error_output, match, kDuration)) {
    return fail("无法读取视频时长: {}: {}", file, last_line(outcome.error_output));
  }
  const auto field = [&](size_t index) { return std::stoi(match[index]); };
  return Seconds(field(1) * 3600.0 + field(2) * 60 + field(3) + field(4) / 100.0);
}

struct Box {
  quint32 type = 0;
  qint64 end = 0;
  // It claims more bytes than the file has.
  bool cut_off = false;
};

constexpr quint32 box_type(const char (&name)[5]) {
  return static_cast<quint32>(name[0]) << 24 | static_cast<quint32>(name[1]) << 16 |
         static_cast<quint32>(name[2]) << 8 | static_cast<quint32>(name[3]);
}

// The top-level boxes of an MP4 file; none for another file.
std::vector<Box> boxes_of(const Path& file) {
  QFile input(file);
  if (!is_file(file) || !input.open(QIODevice::ReadOnly) || input.peek(8).mid(4) != "ftyp")
    return {};
  QDataStream stream(&input);
  constexpr quint32 kLongSizeFollows = 1;
  std::vector<Box> boxes;
  for (qint64 start = 0; start < input.size();) {
    quint32 short_size = 0;
    quint32 type = 0;
    input.seek(start);
    stream >> short_size >> type;
    quint64 size = short_size;
    if (short_size == kLongSizeFollows) stream >> size;
    // No size means "to the end of the file".
    if (size == 0) size = static_cast<quint64>(input.size() - start);
    const bool cut_off = size > static_cast<quint64>(input.size() - start);
    boxes.push_back({type, cut_off ? input.size() : start + static_cast<qint64>(size), cut_off});
    if (cut_off || size < 8) break;
    start += static_cast<qint64>(size);
  }
  return boxes;
}

// Cut between two frames, an MP4 reads to its end without a complaint from ffmpeg; but its last
// box still claims more bytes than there are.
bool is_truncated_mp4(const Path& file) {
  const auto boxes = boxes_of(file);
  return !boxes.empty() && boxes.back().cut_off;
}

Result<PhysicalSize> first_picture_size(const Path& ffmpeg, const Path& video,
                                        std::stop_token stop) {
  // The filter describes the picture after rotation, and no file has to be written for it.
  Arguments arguments{"-hide_banner"};
  append(arguments, input_file(video));
  append(arguments, {"-an", "-vframes", "1", "-vf", "showinfo", "-f", "null", "-"});
  const auto outcome = run(ffmpeg, std::move(arguments), bounds_for(Job::kQuestion), stop);
  if (!outcome) return fail(outcome.error());
  static const std::regex kSize(R"(\n\[Parsed_showinfo_0 [^\n]{1,300} s:(\d{1,6})x(\d{1,6}) )");
  std::smatch match;
  if (!outcome->succeeded() || !std::regex_search(outcome->error_output, match, kSize)) {
    return fail("提取第一帧失败: {}", outcome->what_failed());
  }
  return PhysicalSize{std::stoi(match[1]), std::stoi(match[2])};
}

// Read packet by packet, a file is read at least at the pace of a slow disk.
Bounds reading_bounds(const Path& file) {
  std::error_code error;
  const auto bytes = std::filesystem::file_size(file, error);
  return bounds_for(Job::kReading, {}, error ? 0 : bytes);
}

}  // namespace

Result<Seconds> get_video_duration(const Path& ffmpeg, const Path& file, std::stop_token stop) {
  Arguments arguments = input_file(file);
  arguments.push_back("-hide_banner");
  return run(ffmpeg, std::move(arguments), bounds_for(Job::kQuestion), stop)
      .and_then([&](const Outcome& outcome) { return reported_duration(outcome, file); });
}

Result<Seconds> verify_video(const Path& ffmpeg, const Path& file, Seconds expected,
                             std::stop_token stop) {
  if (is_truncated_mp4(file)) return fail("视频文件已损坏: {}: partial file", file);
  Arguments arguments{"-hide_banner", "-nostats", "-xerror"};
  append(arguments, input_file(file));
  append(arguments, {"-c", "copy", "-f", "null", "-"});
  const auto outcome = run(ffmpeg, std::move(arguments), reading_bounds(file), std::move(stop));
  if (!outcome) return fail(outcome.error());
  if (!outcome->succeeded() || mentions(*outcome, ": partial file")) {
    return fail("视频文件已损坏: {}: {}", file, last_line(outcome->error_output));
  }
  const auto duration = reported_duration(*outcome, file);
  if (duration && *duration < expected - kDurationTolerance) {
    return fail("视频文件不完整: {}: 应有 {:.2f} 秒，实际 {:.2f} 秒", file, expected.count(),
                duration->count());
  }
  return duration;
}

Result<PhysicalSize> get_video_dimensions(const Path& ffmpeg, const Path& video,
                                          std::stop_token stop) {
  if (!path_exists(video)) {
    log::error("[get_video_dimensions] 视频文件不存在: {}", video);
    return fail("视频文件不存在");
  }
  auto size = first_picture_size(ffmpeg, video, std::move(stop));
  if (size) {
    log::info("[get_video_dimensions] 成功获取视频尺寸: {}x{}", size->width, size->height);
  } else {
    log::error("[get_video_dimensions] {}", size.error());
  }
  return size;
}

Result<StreamTimes> stream_times(const Path& ffmpeg, const Path& video) {
  Arguments arguments{"-hide_banner", "-v", "error"};
  append(arguments, input_file(video));
  // The packets' times, on the error output with the errors.
  append(arguments, {"-map", "0", "-c", "copy", "-f", "framecrc", "pipe:2"});
  const auto outcome = run(ffmpeg, std::move(arguments), reading_bounds(video));
  if (!outcome) return fail(outcome.error());
  static const std::regex kTimeBase(R"(#tb (\d{1,2}): (\d{1,10})/(\d{1,10}))");
  static const std::regex kPacket(R"((\d{1,2}), +-?\d{1,20}, +(-?\d{1,20}), +(\d{1,20}),.*)");
  struct Span {
    double unit = 0;
    std::optional<double> begin;
    double end = 0;
  };
  std::map<int, Span> streams;
  std::istringstream lines(outcome->error_output);
  std::smatch match;
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_match(line, match, kTimeBase)) {
      streams[std::stoi(match[1])].unit = std::stod(match[2]) / std::stod(match[3]);
    } else if (std::regex_match(line, match, kPacket)) {
      Span& span = streams[std::stoi(match[1])];
      const double pts = std::stod(match[2]) * span.unit;
      span.begin = std::min(span.begin.value_or(pts), pts);
      span.end = std::max(span.end, pts + std::stod(match[3]) * span.unit);
    }
  }
  const auto picture = streams.find(0);
  if (!outcome->succeeded() || picture == streams.end() || !picture->second.begin) {
    return fail("视频文件已损坏: {}: {}", video, last_line(outcome->error_output));
  }
  double begin = *picture->second.begin;
  double end = picture->second.end;
  for (const auto& [index, span] : streams) {
    if (!span.begin) continue;
    begin = std::min(begin, *span.begin);
    end = std::max(end, span.end);
  }
  return StreamTimes{Seconds(end - begin), Seconds(*picture->second.begin - begin)};
}

Result<bool> keep_whole_fragments(const Path& file) {
  const auto boxes = boxes_of(file);
  if (boxes.empty() || !boxes.back().cut_off) return false;
  // A fragment is its header and its data; the index at the front is whole before the first.
  qint64 whole_end = 0;
  bool fragmented = false;
  for (const Box& box : boxes) {
    fragmented = fragmented || box.type == box_type("moof");
    if (box.cut_off) break;
    if (box.type != box_type("moof")) whole_end = box.end;
  }
  if (!fragmented) return false;
  std::error_code error;
  std::filesystem::resize_file(file, static_cast<std::uintmax_t>(whole_end), error);
  if (error) return fail("无法修复视频文件 {}: {}", file, error.message());
  log::warn("视频文件写到一半，已保留到最后完整的部分: {}", file);
  return true;
}

bool has_audio_stream(const Path& ffmpeg, const Path& video, std::stop_token stop) {
  Arguments arguments{"-v", "error"};
  append(arguments, input_file(video));
  append(arguments, {"-map", "0:a", "-t", "0.1", "-f", "null", "-"});
  const auto outcome =
      run(ffmpeg, std::move(arguments), bounds_for(Job::kQuestion), std::move(stop));
  if (!outcome) {
    log::warn("[has_audio_stream] 检测音频流失败: {}", outcome.error());
    return false;
  }
  const bool found = outcome->succeeded() && !mentions(*outcome, "does not contain any stream") &&
                     !mentions(*outcome, "No such file or directory");
  log::info("[has_audio_stream] 视频文件 {} 音频流检测结果: {}", video, found);
  return found;
}

}  // namespace korvo::ffmpeg
