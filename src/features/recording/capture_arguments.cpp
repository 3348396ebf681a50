#include "features/recording/capture_arguments.h"

#include <utility>

#include "features/recording/timing.h"
#include "platform/capture_devices.h"

namespace korvo::recording {
namespace {

using ffmpeg::append;
using ffmpeg::Arguments;

constexpr char kEvenSize[] = "scale=trunc(iw/2)*2:trunc(ih/2)*2";

constexpr char kDefaultBitRate[] = "6000k";
constexpr std::pair<const char*, const char*> kBitRates[] = {
    {"480P", "2000k"}, {"720P", "4000k"}, {"2K", "10000k"}, {"4K", "20000k"}};

const char* bit_rate(const std::string& clarity) {
  for (const auto& [name, rate] : kBitRates) {
    if (clarity == name) return rate;
  }
  return kDefaultBitRate;
}

Arguments inputs(const CaptureSettings& settings) {
  // Frames still queued are lost on quitting. With a short queue an encoder that falls behind
  // costs smoothness; with a long one it would cost the end of the take, and gigabytes.
  Arguments arguments{"-thread_queue_size", "8"};
  append(arguments, platform::screen_input_arguments(settings.region, kFrameRate));
  if (!settings.microphone_id.empty()) {
    // The microphone opens later than the screen; "-isync" keeps that distance.
    append(arguments, {"-thread_queue_size", "1536", "-isync", "0"});
    append(arguments, platform::microphone_input_arguments(settings.microphone_id));
  }
  return arguments;
}

Arguments streams(bool with_microphone) {
  // Without the "fps" filter, frames are written up to two frames late, and ffmpeg sometimes takes
  // the rate for 29.97, which makes a segment that cannot be joined to the others.
  const auto picture = fmt::format("fps={},{}", kFrameRate, kEvenSize);
  if (!with_microphone) return {"-map", "0:v", "-vf", picture, "-an"};

  // One graph for both. With one each, sound is read only as fast as the video encoder hands
  // frames back, and its look-ahead's worth of sound, two seconds, is lost on quitting.
  const auto graph = fmt::format("[0:v]{}[v];[1:a]{}[a]", picture, kKeepSoundInStep);
  // clang-format off
  return {"-filter_complex", graph, "-map", "[v]", "-map", "[a]", "-disposition:a", "default",
          "-c:a", "aac", "-b:a", "96k", "-ar", "44100", "-ac", "2"};
  // clang-format on
}

}  // namespace

Arguments capture_arguments(const CaptureSettings& settings, const Path& segment) {
  Arguments arguments{"-y", "-stats_period", fmt::format("{}", kProgressReportPeriod.count())};
  append(arguments, inputs(settings));
  append(arguments, {"-fps_mode", "cfr", "-fflags", "+genpts", "-max_muxing_queue_size", "8192"});
  append(arguments, streams(!settings.microphone_id.empty()));
  // clang-format off
  append(arguments, {"-c:v", "libx264", "-preset", "medium", "-profile:v", "high", "-level", "4.0",
                     "-pix_fmt", "yuv420p", "-crf", "18", "-maxrate", "10M", "-bufsize", "20M",
                     "-g", "30", "-threads", "0",
                     // A fragment a second, each written out at once: cut off by a full disk
                     // or a kill, the file plays up to its last whole fragment.
                     "-movflags", "+frag_keyframe+empty_moov+default_base_moof",
                     "-flush_packets", "1",
                     "-b:v", bit_rate(settings.clarity),
                     segment.string()});
  // clang-format on
  return arguments;
}

}  // namespace korvo::recording
