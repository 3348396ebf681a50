#include "ffmpeg/install.h"

#include <algorithm>
#include <cctype>

#include "base/archive.h"
#include "base/download.h"
#include "base/encoding.h"
#include "base/files.h"
#include "base/log.h"
#include "ffmpeg/run.h"
#include "platform/child_process.h"

namespace korvo::ffmpeg {
namespace {

constexpr char kProgramName[] = "ffmpeg";
constexpr const char* kCompanionNames[] = {"ffplay", "ffprobe"};
constexpr std::int64_t kMaxArchiveBytes = 512 << 20;

bool same_digest(std::string_view actual, std::string_view expected) {
  return std::ranges::equal(actual, expected, {}, {},
                            [](unsigned char digit) { return std::tolower(digit); });
}

// Nothing reaches the disk unless it is the published archive.
Result<> fetch(const Release& release, const Path& archive, std::stop_token stop) {
  Download request;
  request.url = release.url;
  request.max_bytes = kMaxArchiveBytes;
  request.stop = std::move(stop);
  const auto bytes = download(request);
  if (!bytes) return fail("Failed to download ffmpeg: {}", bytes.error());
  if (!same_digest(sha256_hex(*bytes), release.sha256)) {
    return fail("The ffmpeg archive does not have the expected SHA-256 digest");
  }
  if (const auto written = replace_file(archive, *bytes); !written) {
    return fail("Failed to write ffmpeg download to file: {}", written.error());
  }
  log::info("[录屏] FFmpeg下载完成，压缩包路径: {}", archive);
  return {};
}

Result<> move_program(const Path& program, const Path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  // Not every zip tool records the permission to execute.
  fs::permissions(program, fs::perms::owner_exec, fs::perm_options::add, error);
  if (!error) fs::rename(program, folder / program.filename(), error);
  if (error) return fail("{}: {}", program, error.message());
  return {};
}

Result<> move_programs(const Path& unpacked, const Path& folder) {
  const auto entries = list_folder(unpacked);
  if (!entries || entries->empty()) return fail("Failed to get inner folder");
  const Path programs = entries->front() / "bin";
  auto moved = move_program(programs / kProgramName, folder);
  for (const char* name : kCompanionNames) {
    if (moved && is_file(programs / name)) moved = move_program(programs / name, folder);
  }
  return moved;
}

Result<> unpack(const Path& archive, const Path& folder) {
  log::info("[录屏] 开始解压FFmpeg");
  const Path unpacked = folder / "ffmpeg_release_temp";
  auto outcome =
      unpack_archive(archive, unpacked)
          .map_error([](const std::string& error) { return "Failed to unpack ffmpeg: " + error; })
          .and_then([&] { return move_programs(unpacked, folder); });
  std::ignore = remove_tree(unpacked);
  std::ignore = remove_file(archive);
  if (outcome) log::info("[录屏] FFmpeg解压完成");
  return outcome;
}

}  // namespace

bool is_ffmpeg_available(const Path& ffmpeg) {
  const auto outcome = run(ffmpeg, {"-version"}, bounds_for(Job::kQuestion));
  return outcome && outcome->succeeded();
}

std::optional<Path> find_ffmpeg(const Path& sidecar_folder) {
  if (Path own = sidecar_folder / kProgramName; is_ffmpeg_available(own)) return own;
  auto system = platform::find_program(kProgramName);
  return system && is_ffmpeg_available(*system) ? system : std::nullopt;
}

Result<Path> install_ffmpeg(const Release& release, const Path& sidecar_folder,
                            std::stop_token stop) {
  log::info("[录屏] 开始下载FFmpeg，下载地址: {}", release.url);
  log::info("[录屏] FFmpeg下载目标目录: {}", sidecar_folder);
  const Path archive = sidecar_folder / Path(release.url).filename();
  const auto installed = make_folder(sidecar_folder)
                             .and_then([&] { return fetch(release, archive, stop); })
                             .and_then([&] { return unpack(archive, sidecar_folder); });
  if (!installed) return fail(installed.error());

  Path program = sidecar_folder / kProgramName;
  if (!is_ffmpeg_available(program)) {
    log::error("[录屏] FFmpeg安装验证失败，无法找到可执行文件");
    return fail("FFmpeg 安装失败");
  }
  log::info("[录屏] FFmpeg安装验证成功");
  return program;
}

}  // namespace korvo::ffmpeg
