#include "features/folders/folder_check.h"

#include "base/files.h"
#include "platform/system_folders.h"

namespace korvo::folders {

Result<> prepare_save_folder(const Path& folder, const Folders& own) {
  const auto resolved = resolve(folder);
  if (!resolved) return fail("无效的文件夹: {}", resolved.error());
  if (platform::is_system_folder(*resolved)) return fail("不能选择系统文件夹，请选择其他位置");
  // Work folders are emptied at every start.
  if (is_within(folder, own.data) || is_within(folder, own.temp)) {
    return fail("不能选择应用的数据文件夹，请选择其他位置");
  }
  if (const auto made = make_folder(folder); !made) return fail("创建文件夹失败: {}", made.error());

  const Path probe = folder / "__write_test__.tmp";
  return replace_file(probe, "test")
      .and_then([&] { return remove_file(probe); })
      .map_error([](const std::string& error) { return "该文件夹无法写入: " + error; });
}

}  // namespace korvo::folders
