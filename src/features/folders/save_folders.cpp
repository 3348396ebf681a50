#include "features/folders/save_folders.h"

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"
#include "features/folders/file_moves.h"
#include "features/folders/folder_check.h"
#include "platform/system.h"
#include "shell/commands.h"
#include "shell/dialogs.h"
#include "shell/permissions.h"

namespace korvo::folders {
namespace {

constexpr char kManualFolderKey[] = "manual_save_path";

Result<> open_folder(const Path& folder) {
  const auto made = resolve(folder).and_then([](const Path& found) { return make_folder(found); });
  if (!made) return fail("文件夹不存在且创建失败: {}", made.error());
  return platform::open_with_desktop(folder).map_error(
      [](const std::string& error) { return "无法打开文件夹: " + error; });
}

Result<> open_file_with_system(const PathInScope& file) {
  // Resolved, it is absolute: the opener would read a relative name as an option or an address.
  if (!file.resolved || !path_exists(*file.resolved, Links::kRefused)) return fail("文件不存在");
  const auto opened = platform::open_with_desktop(*file.resolved);
  if (opened) return {};
  log::error("打开文件失败: {}", opened.error());
  return fail("无法打开文件");
}

std::vector<Window*> open_pins(const Context& context) {
  return context.registry.with_prefix(window_row(WindowKind::kPin).label);
}

Json folder_open_result(const Result<>& opened) {
  return {{"status", opened.has_value()}, {"message", opened ? "打开成功" : opened.error()}};
}

}  // namespace

void SaveFolders::add_commands(Commands& commands) {
  commands.sync("handle_custom_dir", {}, [this] { gallery_.handle_custom_dir(); });
  commands.sync("reset_custom_screenshots_path", {}, [this] {
    return gallery_.reset_custom_screenshots_path().map(
        [](Path folder) { return folder.string(); });
  });
  commands.async("migrate_files_to_custom_path", {"targetPath"},
                 [this](Reply<bool> reply, PathInScope target) {
                   // A folder of the user's own choice is in the scope already.
                   if (!target.resolved) return reply(fail(target.resolved.error()));
                   gallery_.move_to(target.given, reply);
                 });
  commands.async("reflash_screenshots", {},
                 [this](Reply<> reply) { gallery_.reflash_screenshots(reply); });

  commands.sync("choose_screenshots_folder", {"openAfterChoose"},
                [this](Caller caller, std::optional<bool> open) {
                  return choose_screenshots_folder(context_.windows.find(caller.label),
                                                   open.value_or(false));
                });
  commands.sync("choose_manual_save_path", {}, [this](Caller caller) {
    choose_manual_save_path(context_.windows.find(caller.label));
  });

  commands.sync("open_screenshots_folder", {},
                [this] { return folder_open_result(open_folder(gallery_.path())); });
  commands.sync("open_manual_save_folder", {},
                [this] { return folder_open_result(open_folder(manual_save_path())); });
  commands.sync("open_file_with_system", {"filePath"},
                [](PathInScope file) { return folder_open_result(open_file_with_system(file)); });

  commands.async("safe_remove_file", {"filePath"}, [this](Reply<bool> reply, PathInScope file) {
    if (!file.resolved) return reply(fail("删除文件失败: {}", file.resolved.error()));
    gallery_.remove(*file.resolved, reply);
  });
}

Path SaveFolders::manual_save_path() const {
  return context_.store.text(kManualFolderKey);
}

Result<> SaveFolders::choose_screenshots_folder(Window* parent, bool open_afterwards) {
  // Those windows would go on saving to where their picture used to be.
  if (context_.windows.find(WindowKind::kPreview) || !open_pins(context_).empty()) {
    return fail("请先关闭预览或编辑窗口");
  }
  const auto on_moved = [this, open_afterwards](Result<bool> all_moved) {
    if (!all_moved) {
      log::error("设置截图路径失败: {}", all_moved.error());
      return context_.messages.error(all_moved.error());
    }
    if (!*all_moved) context_.messages.error("部分文件迁移失败，请检查文件正确性");
    if (!open_afterwards) return;
    if (const auto opened = open_folder(gallery_.path()); !opened)
      context_.messages.error(opened.error());
  };
  choose_folder(parent, "选择截图保存文件夹", gallery_.path(),
                [this, on_moved](std::optional<Path> folder) {
                  if (!folder) return;
                  // Pinned while the picker was open.
                  for (Window* pin : open_pins(context_)) pin->close();
                  gallery_.move_to(*folder, on_moved);
                });
  return {};
}

void SaveFolders::choose_manual_save_path(Window* parent) {
  choose_folder(parent, "选择手动保存路径", manual_save_path(), [this](std::optional<Path> folder) {
    if (folder == manual_save_path()) return;
    if (const auto stored = folder ? set_manual_save_path(*folder) : Result<>(); !stored) {
      log::error("设置手动保存路径失败: {}", stored.error());
      return context_.messages.error(stored.error());
    }
    context_.windows.emit_to(WindowKind::kSave, "manual_save_path_changed",
                             folder.value_or("").string());
  });
}

Result<> SaveFolders::set_manual_save_path(const Path& folder) {
  return prepare_save_folder(folder, context_.folders).map([&] {
    context_.file_scope.allow_folder_in_fs_scope(folder);
    context_.store.set_store_value(kManualFolderKey, folder.string());
  });
}

}  // namespace korvo::folders
