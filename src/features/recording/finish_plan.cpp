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

}  // namespace

Trim plan_trim(const Take& take, Seconds duration) {
  // However soon the stop came, the countdown is no part of the take: at least its first frame is.
  // The last frame begins up to a frame and a rounding before the end.
  const Seconds start = std::min(take.begin, std::max(duration - 2 * kOneFrame, Seconds::zero()));
  const Seconds end = std::min(std::max(take.end.value_or(duration), start + kOneFrame), duration);
  return {.start = start, .length = end - start, .cuts_tail = end < duration};
}

Arguments trim_arguments(const Path& merged, const Trim& trim, const Path& output) {
  Arguments arguments{"-y"};
  append(arguments, ffmpeg::input_file(merged));
  if (trim.cuts_head()) append(arguments, {"-ss", milliseconds_text(trim.start)});
  if (trim.cuts_tail) append(arguments, {"-t", fmt::format("{:.2f}", trim.length.count())});
  append(arguments, ffmpeg::fast_h264_arguments());
  // clang-format off
  append(arguments, {"-force_key_frames", "expr:gte(t,0)",
                     "-af", kKeepSoundInStep, "-c:a", "aac", "-b:a", "128k",
                     "-fps_mode", "cfr",
                     "-movflags", "+faststart",
                     output.string()});
  // clang-format on
  return arguments;
}

Arguments mix_arguments(const Take& take, const Path& video, const Trim& trim, const Path& output) {
  Arguments arguments{"-y"};
  append(arguments, ffmpeg::input_file(video));
  const char* graph = take.has_microphone ? kSpeakerAndMicrophone : kSpeakerAlone;
  // The side file is on the time line of the joined segments.
  append(arguments, {"-ss", milliseconds_text(trim.start)});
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
