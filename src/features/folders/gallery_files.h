#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "base/path.h"
#include "base/result.h"

// The gallery on disk. Its thumbnails are its only index: a saved file without one is lost to
// the gallery, and a file without one is a stranger's, never to be touched. All of this blocks.
namespace korvo::folders {

struct GalleryLocation {
  Path thumbnails;
  // The folder that the user chose; empty while the files lie in `own_folders`.
  Path folder;
  std::vector<Path> own_folders;
  // Earlier gallery folders that a failed or interrupted move has not emptied.
  std::vector<Path> former_folders;
  // The settings that named the folder were lost, and its files were not found where they may be:
  // that a file is missing from `own_folders` proves nothing.
  bool folder_lost = false;
};

// "1_gif.png" stands for "1.gif", "1_12s.png" for "1.mp4", and any other thumbnail for its
// namesake.
std::string source_name(const std::string& thumbnail_name);

Result<std::vector<Path>> list_thumbnails(const Path& thumbnails);

// The first of `candidates` that holds a file of the gallery, if any does.
std::optional<Path> find_gallery_folder(const Path& thumbnails,
                                        const std::vector<Path>& candidates);

struct Pruning {
  std::size_t checked = 0;
  std::size_t removed = 0;
};

// Removes the thumbnails whose files are gone. With a folder out of reach, nothing is known to be.
Result<Pruning> prune_thumbnails(const GalleryLocation& gallery);

// Removes a file, or a thumbnail, of the gallery. A file that is missing where the gallery keeps
// none any more was moved away since it was listed, and is refused: the page would drop a file
// that is still on the disk. One that is still there afterwards is a failure too. The file is a
// page's, resolved, and no link on its way is followed.
Result<> remove_from_gallery(const GalleryLocation& gallery, const Path& file);

struct MoveProgress {
  std::size_t current = 0;
  std::size_t total = 0;
  std::string file_name;
  std::size_t error_count = 0;
};

struct MoveOutcome {
  MoveProgress last;
  // The folders that may still hold files of the gallery.
  std::vector<Path> former_folders;
};

// Moves every file of the gallery that lies elsewhere into `gallery.folder`, going on after a
// failure. Reports the first file and then each whole percent.
Result<MoveOutcome> gather_gallery(const GalleryLocation& gallery,
                                   const std::function<void(const MoveProgress&)>& report,
                                   std::stop_token stop);

}  // namespace korvo::folders
