#include "ffmpeg/concat.h"

#include "base/files.h"
#include "ffmpeg/probe.h"

namespace korvo::ffmpeg {

std::string concat_list(std::span<const Path> parts) {
  std::string list;
  for (const Path& part : parts) {
    list += "file '";
    for (const char character : part.string()) {
      if (character == '\'') {
        list += R"('\'')";
      } else {
        list += character;
      }
    }
    list += "'\n";
  }
  return list;
}

Arguments concat_input(const Path& list) {
  // The demuxer passes both lists on to the files it opens.
  Arguments arguments{"-safe", "0", "-format_whitelist", "concat,mov"};
  append(arguments, input_file(list, "concat"));
  return arguments;
}

Result<Seconds> concatenate(const Path& ffmpeg, std::span<const Path> parts, const Path& output,
                            Seconds expected) {
  const Path list = output.parent_path() / "temp_file_list.txt";
  if (const auto written = replace_file(list, concat_list(parts)); !written) {
    return fail("写入临时文件列表失败: {}", written.error());
  }
  Arguments arguments{"-y"};
  append(arguments, concat_input(list));
  const Bounds bounds = bounds_for(Job::kVideo, expected);
  append(arguments, {"-c", "copy", "-avoid_negative_ts", "make_zero"});
  append(arguments, output_bounds(bounds));
  arguments.push_back(output.string());
  const auto outcome = run(ffmpeg, std::move(arguments), bounds);
  std::ignore = remove_file(list);
  if (!outcome) return fail(outcome.error());
  if (!outcome->succeeded()) return fail(std::string(outcome->what_failed()));
  return verify_video(ffmpeg, output, expected);
}

}  // namespace korvo::ffmpeg
