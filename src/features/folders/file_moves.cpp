#include "features/folders/file_moves.h"

#include <fstream>
#include <thread>

#include "base/files.h"

namespace korvo::folders {
namespace {

namespace fs = std::filesystem;

constexpr int kRemoveAttempts = 3;
constexpr std::chrono::milliseconds kRemovePause{100};

bool same_content(const Path& one, const Path& other) {
  constexpr std::streamsize kChunk = 1 << 18;
  std::ifstream first(one, std::ios::binary), second(other, std::ios::binary);
  std::string first_chunk(kChunk, 0), second_chunk(kChunk, 0);
  while (first && second) {
    first.read(first_chunk.data(), kChunk);
    second.read(second_chunk.data(), kChunk);
    if (first.gcount() != second.gcount() || first_chunk != second_chunk) return false;
  }
  return first.eof() && second.eof();
}

Result<> copy_verified(const Path& source, const Path& target) {
  PendingFile copy(target);
  std::error_code error;
  if (!fs::copy_file(source, copy.path(), error)) return fail(error.message());
  if (!same_content(source, copy.path())) return fail("副本与原文件不一致");
  // Some file systems cannot keep the time, which is no reason to fail.
  fs::last_write_time(copy.path(), fs::last_write_time(source, error), error);
  return copy.commit();
}

}  // namespace

Result<> move_file(const Path& source, const Path& target) {
  std::error_code error;
  if (path_exists(target)) {
    // One file under two names: removing the source could remove the target with it.
    if (fs::equivalent(source, target, error)) return {};
    if (!same_content(source, target)) return fail("目标位置已有同名文件");
    return remove_file(source);
  }
  fs::rename(source, target, error);
  if (!error) return {};
  return copy_verified(source, target).and_then([&] { return remove_file(source); });
}

Result<> safe_remove_file(const Path& file, Links links) {
  for (int attempt = 1;; ++attempt) {
    const auto removed = remove_file(file, links);
    if (removed) return {};
    if (attempt == kRemoveAttempts) return fail("删除文件失败: {}", removed.error());
    std::this_thread::sleep_for(kRemovePause);
  }
}

}  // namespace korvo::folders
