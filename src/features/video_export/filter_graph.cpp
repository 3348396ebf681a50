#include "features/video_export/filter_graph.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace korvo::video_export {
namespace {

using ffmpeg::number_text;

// Each filter ends in a comma. The frame rate is set last, so the length is exact at any speed.
std::string timing_filters(const Edit& edit) {
  std::string filters;
  if (std::abs(edit.speed - 1) > std::numeric_limits<float>::epsilon()) {
    filters += fmt::format("setpts={:.6f}*PTS,", 1 / edit.speed);
  }
  if (edit.is_gif()) filters += "fps=10,";
  return filters;
}

std::string size_filter(const std::string& resolution) {
  if (resolution != "320" && resolution != "960") return kEvenSizeFilter;
  return fmt::format("scale='if(gte(iw,ih),{0},-2)':'if(gte(iw,ih),-2,{0})'", resolution);
}

// Scaled to its box first and turned afterwards, as the editor's board shows it.
std::string image_filters(const Overlay& overlay, const Edit& edit) {
  std::string filters = overlay.is_animated() ? timing_filters(edit) : "";
  filters += fmt::format("format=rgba,scale={}:{}:flags=lanczos,", overlay.width, overlay.height);
  if (overlay.rotate == 0) {
    // ffmpeg lays an image on even coordinates only, so a clear margin makes up the odd pixel.
    filters += fmt::format("pad=iw+1:ih+1:{}:{}:black@0,", overlay.x & 1, overlay.y & 1);
  } else {
    // Without a clear margin the rotation smears the edges outwards and leaves them jagged.
    filters += "pad=iw+4:ih+4:2:2:black@0,";
    filters += fmt::format("rotate={0}*PI/180:ow=rotw({0}*PI/180):oh=roth({0}*PI/180):c=none,",
                           overlay.rotate);
  }
  return filters + "format=rgba";
}

// A turned image has other bounds than its box, and shares the centre with it. It goes to the
// nearest even place, where ffmpeg would take the one below.
std::string position(const Overlay& overlay) {
  if (overlay.rotate == 0) return fmt::format("{}:{}", overlay.x, overlay.y);
  return fmt::format("2*round(({}+({}-overlay_w)/2)/2):2*round(({}+({}-overlay_h)/2)/2)", overlay.x,
                     overlay.width, overlay.y, overlay.height);
}

}  // namespace

std::string filter_chain(const Edit& edit) {
  return timing_filters(edit) + size_filter(edit.resolution);
}

std::string overlay_graph(const Edit& edit, bool with_audio) {
  const std::string range = fmt::format("start={}:end={}", number_text(edit.start.count()),
                                        number_text(edit.end.count()));
  std::string graph =
      fmt::format("[0:v]trim={},setpts=PTS-STARTPTS,{}[tmp0];", range, filter_chain(edit));
  int input = 0;
  for (const Overlay& overlay : edit.overlays) {
    ++input;
    graph += fmt::format("[{0}:v]{1}[v{0}];", input, image_filters(overlay, edit));
    // A still image is held to the video's end, and an endless animation is cut off there.
    graph += fmt::format("[tmp{0}][v{1}]overlay={2}:shortest={3:d}[tmp{1}];", input - 1, input,
                         position(overlay), overlay.is_animated());
  }
  graph += fmt::format("[tmp{}]format=yuv420p[vout]", input);
  if (with_audio) graph += fmt::format(";[0:a]atrim={},asetpts=PTS-STARTPTS[aout]", range);
  return graph;
}

}  // namespace korvo::video_export
