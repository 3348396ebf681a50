#include "features/recording/finish_plan.h"

#include <algorithm>

namespace korvo::recording {
namespace {

using ffmpeg::append;
using ffmpeg::Arguments;

constexpr Seconds kOneFrame{1.0 / kFrameRate};

constexpr char kSpeakerAlone[] = "[1:a]volume=1.0[aout]";
constexpr char kSpeakerAndMicrophone[] =
    "[0:a]volume=1.0[mic];[1:a]volume=0.8[speaker];"
    "[mic][speaker]amix=inputs=2:duration=first:dropout_transition=3,volume=1.0[aout]";

std::string milliseconds_text(Seconds time) {
  return fmt::format("{:.3f}", time.count());
}

// For "select" and "aselect": whether a frame's time lies in what the trim keeps.
std::string kept_expression(const Trim& trim) {
  std::vector<std::string> kept;
  Seconds from = trim.start;
  const auto keep = [&](Seconds to) {
    kept.push_back(
        fmt::format("gte(t,{})*lt(t,{})", milliseconds_text(from), milliseconds_text(to)));
  };
  for (const Stretch& gap : trim.gaps) {
    keep(gap.from);
    from = gap.to;
  }
  Seconds length = trim.length;
  for (const Stretch& gap : trim.gaps) length += gap.to - gap.from;
  keep(trim.start + length);
  return fmt::format("{}", fmt::join(kept, "+"));
}

// What comes of the pauses: the frames are numbered anew, so that the video runs on.
std::string without_gaps(const Trim& trim, const char* select, const char* numbering) {
  return fmt::format("{}='{}',{}", select, kept_expression(trim), numbering);
}

}  // namespace

Trim plan_trim(const Take& take, Seconds duration) {
  // However soon the stop came, the countdown is no part of the take: at least its first frame is.
  // The last frame begins up to a frame and a rounding before the end.
  const Seconds start = std::min(take.begin, std::max(duration - 2 * kOneFrame, Seconds::zero()));
  const Seconds end = std::min(std::max(take.end.value_or(duration), start + kOneFrame), duration);
  Trim trim{.start = start, .length = end - start, .cuts_tail = end < duration};
  for (const auto& [from, to] : take.paused) {
    const Stretch gap{std::max(from, start), std::min(to, end)};
    if (gap.to <= gap.from) continue;
    trim.gaps.push_back(gap);
    trim.length -= gap.to - gap.from;
  }
  return trim;
}

Arguments trim_arguments(const Path& merged, const Trim& trim, const Path& output) {
  Arguments arguments{"-y"};
  append(arguments, ffmpeg::input_file(merged));
  std::string sound_filter = kKeepSoundInStep;
  if (trim.gaps.empty()) {
    if (trim.cuts_head()) append(arguments, {"-ss", milliseconds_text(trim.start)});
    if (trim.cuts_tail) append(arguments, {"-t", fmt::format("{:.2f}", trim.length.count())});
  } else {
    // A seek would number the frames before they are chosen.
    const auto numbering = fmt::format("setpts=N/{}/TB", kFrameRate);
    append(arguments, {"-vf", without_gaps(trim, "select", numbering.c_str())});
    sound_filter =
        fmt::format("{},{}", kKeepSoundInStep, without_gaps(trim, "aselect", "asetpts=N/SR/TB"));
  }
  append(arguments, ffmpeg::fast_h264_arguments());
  // clang-format off
  append(arguments, {"-force_key_frames", "expr:gte(t,0)",
                     "-af", sound_filter, "-c:a", "aac", "-b:a", "128k",
                     "-fps_mode", "cfr",
                     "-movflags", "+faststart",
                     output.string()});
  // clang-format on
  return arguments;
}

Arguments mix_arguments(const Take& take, const Path& video, const Trim& trim, const Path& output) {
  Arguments arguments{"-y"};
  append(arguments, ffmpeg::input_file(video));
  std::string graph = take.has_microphone ? kSpeakerAndMicrophone : kSpeakerAlone;
  if (trim.gaps.empty()) {
    append(arguments, {"-ss", milliseconds_text(trim.start)});
  } else {
    // The side file is on the time line of the joined segments.
    const std::string system_sound = "[1:a]";
    graph.insert(graph.find(system_sound) + system_sound.size(),
                 without_gaps(trim, "aselect", "asetpts=N/SR/TB") + ",");
  }
  append(arguments, ffmpeg::input_file(*take.system_sound));
  // clang-format off
  append(arguments, {"-c:v", "copy",
                     "-filter_complex", graph,
                     "-map", "0:v", "-map", "[aout]",
                     "-c:a", "aac", "-b:a", "128k", "-ar", "44100",
                     "-t", milliseconds_text(trim.length),
                     "-movflags", "+faststart",
                     output.string()});
  // clang-format on
  return arguments;
}

}  // namespace korvo::recording
