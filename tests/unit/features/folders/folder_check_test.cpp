#include "features/folders/folder_check.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/scratch_folder.h"

namespace korvo::folders {
namespace {

TEST(FolderCheck, CreatesAMissingFolderAndLeavesItEmpty) {
  const ScratchFolder scratch;
  ASSERT_TRUE(prepare_save_folder(scratch / "a&b 图/new", scratch.folders()));
  EXPECT_THAT(list_folder(scratch / "a&b 图/new").value(), testing::IsEmpty());
}

TEST(FolderCheck, SaysWhyAFolderIsRefused) {
  const ScratchFolder scratch;
  const Folders own = scratch.folders();
  std::filesystem::create_directory_symlink("/etc", scratch / "link");
  replace_file(scratch / "file", "");

  const std::pair<Path, std::string> cases[] = {
      {"/", "系统文件夹"},
      {"/usr/share/", "系统文件夹"},
      {scratch / "link", "系统文件夹"},
      {own.pins(), "数据文件夹"},
      {"relative", "无效的文件夹"},
      {scratch / "file", "创建文件夹失败"},
  };
  for (const auto& [folder, reason] : cases) {
    const auto prepared = prepare_save_folder(folder, own);
    ASSERT_FALSE(prepared) << folder;
    EXPECT_THAT(prepared.error(), testing::HasSubstr(reason));
  }
}

}  // namespace
}  // namespace korvo::folders
