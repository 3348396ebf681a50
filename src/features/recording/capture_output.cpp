#include "features/recording/capture_output.h"

#include <algorithm>
#include <regex>
#include <utility>

#include <fmt/format.h>

#include "base/log.h"

namespace korvo::recording {
namespace {

// ffmpeg ends a failure with the output that failed, the error and "Conversion failed!".
constexpr std::size_t kFailureLines = 4;

bool contains_any(std::string_view line, std::initializer_list<std::string_view> words) {
  return std::ranges::any_of(words, [&](auto word) { return line.find(word) != line.npos; });
}

void log_ffmpeg_output(std::string_view line) {
  if (contains_any(line, {"error", "Error", "Invalid"})) {
    log::error("[录屏] FFmpeg错误: {}", line);
  } else if (contains_any(line, {"warning", "Warning"})) {
    log::warn("[录屏] FFmpeg警告: {}", line);
  }
}

std::optional<Moment> input_start(const std::string& line) {
  static const std::regex kStart(R"(^  Duration: N/A, start: (\d{1,10})\.(\d{6}))");
  std::smatch match;
  if (!std::regex_search(line, match, kStart)) return std::nullopt;
  return Moment(std::chrono::seconds(std::stoll(match[1])) +
                std::chrono::microseconds(std::stoi(match[2])));
}

std::optional<Seconds> reported_progress(const std::string& line) {
  static const std::regex kFrames(R"(^frame= *(\d{1,9}))");
  std::smatch match;
  if (!std::regex_search(line, match, kFrames)) return std::nullopt;
  return Seconds(std::stoi(match[1])) / kFrameRate;
}

}  // namespace

void CaptureOutput::consume(std::string_view text) {
  for (const char character : text) {
    // Progress reports end in a carriage return alone, and would pile up for the whole recording.
    if (character != '\n' && character != '\r') {
      unfinished_line_ += character;
    } else if (!unfinished_line_.empty()) {
      read_line(last_lines_.emplace_back(std::exchange(unfinished_line_, {})));
      if (last_lines_.size() > kFailureLines) last_lines_.pop_front();
    }
  }
}

std::string CaptureOutput::what_failed() const {
  return fmt::format("{}", fmt::join(last_lines_, "; "));
}

void CaptureOutput::read_line(const std::string& line) {
  log_ffmpeg_output(line);
  if (contains_any(line, {"error in an external library"})) lost_microphone_ = true;
  // What ffmpeg says when it leaves its loop of reading, before it completes the file.
  if (line.starts_with("[q] command received")) stopped_taking_frames_ = true;
  if (!first_input_start_) first_input_start_ = input_start(line);
  progress_ = reported_progress(line).value_or(progress_);
  if (line.starts_with("Output #0")) {
    writing_ = true;
    if (!first_input_start_) first_input_start_ = Clock::now();
  }
}

std::optional<Moment> CaptureOutput::first_frame_at() const {
  return writing_ ? first_input_start_ : std::nullopt;
}

}  // namespace korvo::recording
