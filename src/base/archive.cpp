#include "base/archive.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>

#include <archive.h>
#include <archive_entry.h>

#include "base/files.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

constexpr size_t kBlockSize = 64 * 1024;

std::string reader_error(archive* reader) {
  const char* text = archive_error_string(reader);
  return text ? text : "unknown error";
}

Result<Path> safe_name(archive_entry* entry) {
  const char* text = archive_entry_pathname(entry);
  if (!text) return fail("压缩包中有一项的名称无法读取");
  const Path name(text);
  if (name.has_root_path() || std::ranges::count(name, Path("..")) > 0) {
    return fail("{} 位于压缩包的文件夹之外", text);
  }
  const auto type = archive_entry_filetype(entry);
  if (archive_entry_hardlink(entry) || (type != AE_IFREG && type != AE_IFDIR)) {
    return fail("{} 既不是文件也不是文件夹", text);
  }
  return name;
}

Result<> write_content(archive* reader, const Path& target) {
  std::ofstream file(target, std::ios::binary);
  std::array<char, kBlockSize> block{};
  while (file) {
    const auto count = archive_read_data(reader, block.data(), block.size());
    if (count < 0) return fail(reader_error(reader));
    if (count == 0) break;
    file.write(block.data(), count);
  }
  file.close();
  if (!file) return fail("无法写入 {}", target.string());
  return {};
}

Result<> unpack_entry(archive* reader, archive_entry* entry, const Path& target) {
  if (archive_entry_filetype(entry) == AE_IFDIR) return make_folder(target);
  auto written =
      make_folder(target.parent_path()).and_then([&] { return write_content(reader, target); });
  if (!written) return written;
  std::error_code error;
  constexpr auto kExecute = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  fs::permissions(target, static_cast<fs::perms>(archive_entry_perm(entry)) & kExecute,
                  fs::perm_options::add, error);
  if (error) return fail(error.message());
  return {};
}

Result<> unpack_entries(archive* reader, const Path& folder) {
  for (;;) {
    archive_entry* entry = nullptr;
    const int status = archive_read_next_header(reader, &entry);
    if (status == ARCHIVE_EOF) return {};
    if (status < ARCHIVE_WARN) return fail(reader_error(reader));
    auto unpacked = safe_name(entry).and_then(
        [&](const Path& name) { return unpack_entry(reader, entry, folder / name); });
    if (!unpacked) return unpacked;
  }
}

}  // namespace

Result<> unpack_archive(const Path& archive_file, const Path& folder) {
  if (!std::ifstream(archive_file)) return fail("无法打开压缩包");
  const std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(),
                                                                      archive_read_free);
  archive_read_support_format_zip(reader.get());
  archive_read_support_format_tar(reader.get());
  archive_read_support_filter_gzip(reader.get());
  archive_read_support_filter_xz(reader.get());
  archive_read_support_filter_zstd(reader.get());
  if (archive_read_open_filename(reader.get(), archive_file.c_str(), kBlockSize) != ARCHIVE_OK) {
    return fail("无法读取压缩包: {}", reader_error(reader.get()));
  }

  auto unpacked = remove_tree(folder).and_then([&] { return make_folder(folder); }).and_then([&] {
    return unpack_entries(reader.get(), folder);
  });
  if (!unpacked) std::ignore = remove_tree(folder);
  return unpacked;
}

}  // namespace korvo
