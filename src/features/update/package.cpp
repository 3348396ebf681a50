#include "features/update/package.h"

#include "base/archive.h"
#include "base/files.h"
#include "base/identity.h"
#include "features/update/signature.h"

namespace korvo::update {
namespace {

namespace fs = std::filesystem;

Result<Path> find_executable(const Path& folder) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().filename() == kPackageName && entry.is_regular_file() &&
        entry.file_size() > 0) {
      return entry.path();
    }
  }
  return fail("更新包中没有 {}", kPackageName);
}

// By rename, so the running process keeps its file and a crash leaves one version or the other.
Result<> replace_executable(const Path& installed, const Path& replacement) {
  PendingFile pending(installed);
  const auto keep_permissions = [&]() -> Result<> {
    std::error_code error;
    fs::permissions(pending.path(), fs::status(installed).permissions(), error);
    if (error) return fail(error.message());
    return {};
  };
  return read_file(replacement)
      .and_then([&](const std::string& bytes) { return replace_file(pending.path(), bytes); })
      .and_then(keep_permissions)
      .and_then([&] { return pending.commit(); })
      .map_error([&](const std::string& error) {
        return fmt::format("无法写入安装目录 {}: {}", installed.parent_path(), error);
      });
}

}  // namespace

Result<> verify_package(std::string_view package, const Release& release,
                        std::string_view public_key) {
  return verify_signature(package, release.signature, public_key)
      .and_then([&](const std::string& comment) { return check_signed_release(comment, release); });
}

Result<> install_package(std::string_view package, const Installation& installation) {
  const Path& work_folder = installation.work_folder;
  const Path archive = work_folder / "package";
  const Path unpacked = work_folder / "unpacked";
  const Result<> installed = verify_package(package, installation.release, installation.public_key)
                                 .and_then([&] { return make_folder(work_folder); })
                                 .and_then([&] { return replace_file(archive, package); })
                                 .and_then([&] { return unpack_archive(archive, unpacked); })
                                 .and_then([&] { return find_executable(unpacked); })
                                 .and_then([&](const Path& found) {
                                   return replace_executable(installation.executable, found);
                                 });
  std::ignore = remove_tree(work_folder);
  return installed;
}

}  // namespace korvo::update
