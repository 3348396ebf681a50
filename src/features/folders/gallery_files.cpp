#include "features/folders/gallery_files.h"

#include <QRegularExpression>
#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "features/folders/file_moves.h"

namespace korvo::folders {
namespace {

// Only a clear "no such file" counts: a denied or failing look-up proves nothing.
bool is_absent(const Path& path) {
  std::error_code ignored;
  return std::filesystem::symlink_status(path, ignored).type() ==
         std::filesystem::file_type::not_found;
}

std::vector<Path> other_folders(const GalleryLocation& gallery) {
  std::vector<Path> folders = gallery.former_folders;
  for (const Path& own : gallery.own_folders) {
    if (std::ranges::count(folders, own) == 0) folders.push_back(own);
  }
  std::erase_if(folders, [&](const Path& folder) {
    std::error_code ignored;
    return std::filesystem::equivalent(folder, gallery.folder, ignored);
  });
  return folders;
}

std::vector<std::string> source_names(const std::vector<Path>& thumbnails) {
  std::vector<std::string> names;
  for (const Path& thumbnail : thumbnails) names.push_back(source_name(thumbnail.filename()));
  std::ranges::sort(names);
  names.erase(std::ranges::unique(names).begin(), names.end());
  return names;
}

std::vector<Path> files_to_move(const GalleryLocation& gallery,
                                const std::vector<std::string>& names) {
  std::vector<Path> files;
  for (const Path& folder : other_folders(gallery)) {
    for (const std::string& name : names) {
      if (is_file(folder / name)) files.push_back(folder / name);
    }
  }
  return files;
}

// A folder out of reach may hold whatever the gallery folder lacks.
bool may_hold_files(const Path& former, const Path& folder, const std::vector<std::string>& names) {
  const bool reachable = is_folder(former);
  return std::ranges::any_of(names, [&](const std::string& name) {
    return reachable ? !is_absent(former / name) : is_absent(folder / name);
  });
}

std::size_t percent(std::size_t done, std::size_t total) {
  return done * 100 / total;
}

}  // namespace

std::string source_name(const std::string& thumbnail_name) {
  static const QRegularExpression kDuration(R"(_\d+s)");
  const std::string stem = thumbnail_name.substr(0, thumbnail_name.find('_'));
  if (thumbnail_name.find("_gif") != std::string::npos) return stem + ".gif";
  if (kDuration.match(QString::fromStdString(thumbnail_name)).hasMatch()) return stem + ".mp4";
  return thumbnail_name;
}

Result<std::vector<Path>> list_thumbnails(const Path& thumbnails) {
  if (is_absent(thumbnails)) return {};
  auto entries = list_folder(thumbnails);
  if (!entries) return fail("读取Thumbnails目录失败: {}", entries.error());
  // A hidden file is a thumbnail that is still being written.
  std::erase_if(*entries, [](const Path& entry) {
    return entry.filename().native().starts_with('.') || !is_file(entry);
  });
  return entries;
}

std::optional<Path> find_gallery_folder(const Path& thumbnails,
                                        const std::vector<Path>& candidates) {
  const auto names = list_thumbnails(thumbnails).map(source_names);
  if (!names) return std::nullopt;
  for (const Path& folder : candidates) {
    const auto holds = [&](const std::string& name) { return is_file(folder / name); };
    if (std::ranges::any_of(*names, holds)) return folder;
  }
  return std::nullopt;
}

Result<> remove_from_gallery(const GalleryLocation& gallery, const Path& file) {
  std::vector<Path> places =
      gallery.folder.empty() ? gallery.own_folders : std::vector<Path>{gallery.folder};
  places.push_back(gallery.thumbnails);
  const auto is_kept_in = [&](const Path& place) { return is_within(file, place); };
  if (!path_exists(file, Links::kRefused) && std::ranges::none_of(places, is_kept_in)) {
    return fail("删除文件失败: 文件已移到{}，请刷新后重试", gallery.folder);
  }
  return safe_remove_file(file, Links::kRefused).and_then([&]() -> Result<> {
    if (path_exists(file, Links::kRefused)) return fail("删除文件失败: 文件仍在");
    return {};
  });
}

Result<Pruning> prune_thumbnails(const GalleryLocation& gallery) {
  return list_thumbnails(gallery.thumbnails).map([&](const std::vector<Path>& thumbnails) {
    Pruning pruning{.checked = thumbnails.size()};
    if (gallery.folder_lost) return pruning;
    std::vector<Path> folders = gallery.former_folders;
    if (!gallery.folder.empty()) folders.push_back(gallery.folder);
    if (!std::ranges::all_of(folders, is_folder)) return pruning;
    folders.insert(folders.end(), gallery.own_folders.begin(), gallery.own_folders.end());

    for (const Path& thumbnail : thumbnails) {
      const std::string name = source_name(thumbnail.filename());
      const auto lacks_it = [&](const Path& folder) { return is_absent(folder / name); };
      if (std::ranges::all_of(folders, lacks_it) && remove_file(thumbnail)) ++pruning.removed;
    }
    return pruning;
  });
}

Result<MoveOutcome> gather_gallery(const GalleryLocation& gallery,
                                   const std::function<void(const MoveProgress&)>& report,
                                   std::stop_token stop) {
  const auto names = list_thumbnails(gallery.thumbnails).map(source_names);
  if (!names) return fail(names.error());
  const std::vector<Path> files = files_to_move(gallery, *names);

  MoveOutcome outcome;
  auto& [current, total, file_name, error_count] = outcome.last;
  total = files.size();
  for (const Path& file : files) {
    if (stop.stop_requested()) return fail("迁移已中断");
    file_name = file.filename();
    if (const auto moved = move_file(file, gallery.folder / file_name); !moved) {
      log::error("迁移文件失败: {}, {}", file, moved.error());
      ++error_count;
    }
    ++current;
    if (current == 1 || percent(current, total) > percent(current - 1, total)) report(outcome.last);
  }

  for (const Path& folder : other_folders(gallery)) {
    // The application's own folders cannot be unplugged; they just were never made.
    const bool never_made = std::ranges::count(gallery.own_folders, folder) && is_absent(folder);
    if (!never_made && may_hold_files(folder, gallery.folder, *names)) {
      outcome.former_folders.push_back(folder);
    }
  }
  return outcome;
}

}  // namespace korvo::folders
