#include "features/folders/gallery_folder.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"
#include "features/folders/file_moves.h"
#include "features/folders/folder_check.h"

namespace korvo::folders {
namespace {

constexpr char kFolderKey[] = "custom_screenshots_path";
constexpr char kFormerFoldersKey[] = "former_screenshots_paths";
constexpr char kFolderLostKey[] = "screenshots_folder_lost";

Json migration_progress(const MoveProgress& progress, const char* type, bool done) {
  return {{"current", progress.current},
          {"total", progress.total},
          {"file_name", progress.file_name},
          {"progress_type", type},
          {"success_count", progress.current - progress.error_count},
          {"error_count", progress.error_count},
          {"migrate_done", done}};
}

const char* progress_type(const GalleryLocation& gallery) {
  const auto is_own = [&](const Path& folder) {
    return std::ranges::count(gallery.own_folders, folder) > 0;
  };
  return std::ranges::all_of(gallery.former_folders, is_own) ? "from_thumbnails"
                                                             : "from_custom_path";
}

// An index that cannot be read is taken to hold something.
bool has_items(const GalleryLocation& gallery) {
  const auto thumbnails = list_thumbnails(gallery.thumbnails);
  return !thumbnails || !thumbnails->empty();
}

// The former folders once the gallery has been given another folder.
std::vector<Path> folders_left_behind(const GalleryLocation& gallery) {
  if (!has_items(gallery)) return {};
  std::vector<Path> folders = gallery.former_folders;
  for (const Path& held :
       gallery.folder.empty() ? gallery.own_folders : std::vector{gallery.folder}) {
    if (std::ranges::count(folders, held) == 0) folders.push_back(held);
  }
  return folders;
}

}  // namespace

Path GalleryFolder::path() const {
  return context_.store.text(kFolderKey);
}

void GalleryFolder::handle_custom_dir() {
  const GalleryLocation gallery = location();
  if (gallery.folder.empty() && has_items(gallery)) {
    if (!context_.store.read_from_file()) return find_lost_folder(gallery);
    return log::info("老用户，不启用自定义路径");
  }
  if (!gallery.folder.is_absolute()) {
    log::info("新用户，启用自定义路径");
    reset_custom_screenshots_path();
    return;
  }

  // It is not created here: it may be on a drive that is unplugged for now.
  context_.file_scope.allow_folder_in_fs_scope(gallery.folder);
  for (const Path& former : gallery.former_folders)
    context_.file_scope.allow_folder_in_fs_scope(former);
  if (gallery.former_folders.empty() || !is_folder(gallery.folder)) return;
  log::info("继续未完成的图库迁移: {}", gallery.folder);
  enqueue([this](Tasks::Job finished) { gather([finished](Result<bool>) { finished(); }); });
}

// The settings that named the folder are gone, and the thumbnails say that it held files: they
// are looked for where the application keeps them and in the folder a new user gets. Moving or
// pruning anything on a guess would lose the gallery, so until they are found, or the user names
// their folder again, no thumbnail is taken for a deleted file's.
void GalleryFolder::find_lost_folder(const GalleryLocation& gallery) {
  std::vector<Path> candidates = gallery.own_folders;
  candidates.push_back(default_folder());
  const auto found = find_gallery_folder(gallery.thumbnails, candidates);
  if (!found) {
    log::warn("设置已丢失，未找到图库文件，保留缩略图直到重新选择图库目录");
    return context_.store.set_store_value(kFolderLostKey, true);
  }
  log::info("设置已丢失，在 {} 找到图库文件", *found);
  if (*found != default_folder()) return;
  context_.file_scope.allow_folder_in_fs_scope(*found);
  context_.store.set_store_value(kFolderKey, found->string());
}

Path GalleryFolder::default_folder() const {
  return context_.folders.documents / "Shots";
}

Result<Path> GalleryFolder::reset_custom_screenshots_path() {
  const Path folder = default_folder();
  const auto adopted = adopt(folder);
  if (!adopted) log::error("重置默认截图路径失败: {}", adopted.error());
  return adopted.map([&] { return folder; });
}

void GalleryFolder::move_to(Path folder, Reply<bool> reply) {
  enqueue([this, folder, reply](Tasks::Job finished) {
    const auto answer = [reply, finished](Result<bool> all_moved) {
      reply(std::move(all_moved));
      finished();
    };
    const auto adopted = adopt(folder);
    if (!adopted) return answer(fail(adopted.error()));
    gather(answer);
  });
}

void GalleryFolder::reflash_screenshots(Reply<> reply) {
  const auto announce = [this](Pruning pruning) {
    const std::string summary = fmt::format("缩略图清理完成: 检查了{}个文件，删除了{}个无效缩略图",
                                            pruning.checked, pruning.removed);
    log::info("{}", summary);
    context_.windows.emit_to(WindowKind::kMain, "screenshots_refreshed", summary);
  };
  enqueue([this, announce, reply](Tasks::Job finished) {
    context_.tasks.run([gallery = location()] { return prune_thumbnails(gallery); },
                       [announce, reply, finished](Result<Pruning> pruning) {
                         reply(pruning.map(announce));
                         finished();
                       });
  });
}

void GalleryFolder::remove(Path file, Reply<bool> reply) {
  enqueue([this, file, reply](Tasks::Job finished) {
    context_.tasks.run([file, gallery = location()] { return remove_from_gallery(gallery, file); },
                       [reply, finished](Result<> removed) {
                         reply(removed.map([] { return true; }));
                         finished();
                       });
  });
}

GalleryLocation GalleryFolder::location() const {
  const Folders& own = context_.folders;
  GalleryLocation gallery{.thumbnails = own.thumbnails(),
                          .folder = path(),
                          .own_folders = {own.screenshots(), own.recordings()},
                          .folder_lost = context_.store.flag(kFolderLostKey)};
  for (const Json& former : context_.store.get_store_value(kFormerFoldersKey, Json::array())) {
    if (former.is_string()) gallery.former_folders.emplace_back(former.get<std::string>());
  }
  return gallery;
}

Result<> GalleryFolder::adopt(const Path& folder) {
  return prepare_save_folder(folder, context_.folders).map([&] {
    context_.file_scope.allow_folder_in_fs_scope(folder);
    // The user has named the folder again.
    if (context_.store.flag(kFolderLostKey)) context_.store.set_store_value(kFolderLostKey, false);
    const GalleryLocation gallery = location();
    if (folder == gallery.folder) return;

    store_former_folders(folders_left_behind(gallery));
    context_.store.set_store_value(kFolderKey, folder.string());
    tell_windows("screenshots_folder_changed", folder.string());
  });
}

void GalleryFolder::store_former_folders(const std::vector<Path>& folders) {
  const std::vector<std::string> texts(folders.begin(), folders.end());
  context_.store.set_store_value(kFormerFoldersKey, texts);
}

void GalleryFolder::gather(Reply<bool> reply) {
  const GalleryLocation gallery = location();
  const auto report = [this, type = progress_type(gallery)](MoveProgress progress, bool done) {
    tell_windows("migration_progress", migration_progress(progress, type, done));
  };
  const auto move_files = [&tasks = context_.tasks, gallery, report] {
    const auto report_later = [&](const MoveProgress& progress) {
      tasks.post([report, progress] { report(progress, false); });
    };
    return gather_gallery(gallery, report_later, tasks.stop_token());
  };

  context_.windows.emit_to(WindowKind::kMain, "migrating", true);
  context_.tasks.run(move_files, [this, report, reply](Result<MoveOutcome> outcome) {
    if (outcome) store_former_folders(outcome->former_folders);
    report(outcome ? outcome->last : MoveProgress(), true);
    context_.windows.emit_to(WindowKind::kMain, "migrating", false);
    reply(outcome.map([](const MoveOutcome& moved) { return moved.last.error_count == 0; }));
  });
}

void GalleryFolder::tell_windows(const std::string& event, const Json& payload) {
  for (const WindowKind kind : {WindowKind::kSave, WindowKind::kMain}) {
    context_.windows.emit_to(kind, event, payload);
  }
}

}  // namespace korvo::folders
