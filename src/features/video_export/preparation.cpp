#include "features/video_export/preparation.h"

#include "base/files.h"
#include "base/log.h"
#include "features/video_export/encode.h"
#include "features/video_export/filter_graph.h"
#include "features/video_export/play_order.h"
#include "ffmpeg/covers.h"
#include "ffmpeg/probe.h"

namespace korvo::video_export {
namespace {

Result<ffmpeg::Seconds> convert_gif(const Path& ffmpeg, const Path& saved, const Path& record,
                                    std::stop_token stop) {
  // ffmpeg opens by name, so it reads a copy in the folder of the edit, taken from the file as
  // opened with links refused: a link laid in the user's file's place meanwhile leads nowhere.
  const Path gif = record.parent_path() / "source.gif";
  if (const auto copied = replace_with_copy(saved, gif, Links::kRefused); !copied) {
    return fail("复制 GIF 文件失败: {}", copied.error());
  }
  const struct Removal {
    const Path& file;
    ~Removal() { std::ignore = remove_file(file); }
  } removal{gif};
  // What the GIF claims bounds the work: the sum of its pictures' delays, read from all of them.
  const auto length = ffmpeg::get_video_duration(ffmpeg, gif, stop);
  if (!length) return fail("转换 GIF 到视频失败: {}", length.error());
  ffmpeg::Arguments arguments = ffmpeg::input_file(gif, "gif");
  // Each picture is converted once and only then repeated for as long as it is held: repeated
  // first, a picture held for minutes became thousands of converted copies waiting in memory.
  ffmpeg::append(arguments,
                 {"-vf", fmt::format("{},format=yuv420p,setsar=1,fps=30", kEvenSizeFilter)});
  ffmpeg::append(arguments, mp4_arguments());
  const auto duration = encode(ffmpeg, arguments, record, *length, std::move(stop));
  if (!duration) return fail("转换 GIF 到视频失败: {}", duration.error());
  return duration;
}

Result<ffmpeg::Seconds> copy_mp4(const Path& ffmpeg, const Path& mp4, const Path& record) {
  if (const auto copied = replace_with_copy(mp4, record, Links::kRefused); !copied) {
    return fail("复制视频文件失败: {}", copied.error());
  }
  return ffmpeg::get_video_duration(ffmpeg, record);
}

}  // namespace

Result<EditableRecording> prepare_recording_for_edit(const Path& ffmpeg, const Path& saved,
                                                     const Path& folder, const std::string& format,
                                                     std::stop_token stop) {
  if (format != "gif" && format != "mp4") return fail("无效的视频格式: {}", format);
  // ffmpeg would take anything but an absolute path for a protocol.
  if (!resolve(saved) || !is_file(saved)) return fail("视频文件不存在: {}", saved);
  if (const auto made = make_folder(folder); !made) {
    return fail("创建输出目录失败: {}", made.error());
  }

  const Path record = folder / names_of(PlayOrder::kNormal).file;
  const auto duration =
      format == "gif" ? convert_gif(ffmpeg, saved, record, stop) : copy_mp4(ffmpeg, saved, record);
  if (!duration) return fail(duration.error());
  // First, because a video without a readable picture would fail slowly, cover by cover.
  const auto size = ffmpeg::get_video_dimensions(ffmpeg, record, stop);
  if (!size) return fail(size.error());
  log::info("获取到视频时长：{}，开始提取封面图", duration->count());

  const auto covers =
      ffmpeg::extract_cover_images(ffmpeg, record, folder / "covers", *duration, std::move(stop));
  if (!covers) return fail(covers.error());
  log::info("封面图提取完毕，开始获取视频尺寸");
  log::info("获取视频尺寸成功：{}x{}", size->width, size->height);
  return EditableRecording{folder, format, *duration, *size};
}

}  // namespace korvo::video_export
