#include "features/video_export/export_arguments.h"

#include <algorithm>

#include "features/video_export/encode.h"
#include "features/video_export/filter_graph.h"

namespace korvo::video_export {
namespace {

using ffmpeg::append;
using ffmpeg::Arguments;
using ffmpeg::number_text;

// A GIF stores the repeats after its first play: 0 is for ever, and -1 leaves the count out.
int gif_loop(const Edit& edit) {
  if (edit.is_infinite_loop || edit.loop_count == 0) return 0;
  if (edit.loop_count == 1) return -1;
  return static_cast<int>(std::min(edit.loop_count - 1, 0xFFFFU));
}

// As options of the input, the cut points are on the source's time line and skip its decoding.
Arguments plain_arguments(const Edit& edit, const Path& source) {
  Arguments arguments{"-ss", number_text(edit.start.count()), "-to", number_text(edit.end.count())};
  append(arguments, ffmpeg::input_file(source));
  append(arguments, {"-vf", filter_chain(edit)});
  return arguments;
}

// With the reader named, a "%" in the path is no pattern and the content can be no playlist.
Arguments input_arguments(const Overlay& overlay) {
  if (!overlay.is_animated()) return ffmpeg::input_file(overlay.path, "image2pipe");
  // A GIF's own loop comes first, because ffmpeg's cuts the last frame short.
  Arguments arguments{"-ignore_loop", "0", "-stream_loop", "-1"};
  append(arguments, ffmpeg::input_file(overlay.path, "gif"));
  return arguments;
}

Arguments build_overlay_args(const Edit& edit, const Path& source, bool with_audio) {
  Arguments arguments = ffmpeg::input_file(source);
  for (const Overlay& overlay : edit.overlays) {
    append(arguments, input_arguments(overlay));
  }
  append(arguments, {"-filter_complex", overlay_graph(edit, with_audio), "-map", "[vout]"});
  if (with_audio) append(arguments, {"-map", "[aout]", "-b:a", "128k", "-ar", "44100"});
  return arguments;
}

}  // namespace

Arguments export_arguments(const Edit& edit, const Path& source,
                           const std::function<bool()>& has_audio) {
  Arguments arguments = edit.overlays.empty()
                            ? plain_arguments(edit, source)
                            : build_overlay_args(edit, source, !edit.is_gif() && has_audio());
  append(arguments, edit.is_gif()
                        ? Arguments{"-c:v", "gif", "-loop", std::to_string(gif_loop(edit))}
                        : mp4_arguments());
  return arguments;
}

}  // namespace korvo::video_export
