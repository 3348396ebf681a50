#pragma once

#include <functional>
#include <string>

#include "base/in_turn.h"
#include "features/folders/gallery_files.h"
#include "windows/context.h"

namespace korvo::folders {

// Where the gallery's files are kept, and their moves from one folder to another.
//
// A new folder is stored before the first file moves, together with the folders that the files
// come from. A move cut short at any point is thus finished by the next start.
class GalleryFolder {
 public:
  explicit GalleryFolder(Context& context) : context_(context) {}

  // Empty while the files lie among the application's data.
  Path path() const;

  // Settles which folder applies to this run.
  void handle_custom_dir();

  // Makes "Shots" in the documents the gallery folder, without moving anything yet.
  Result<Path> reset_custom_screenshots_path();

  // Makes `folder` the gallery folder and moves the files there; answers whether all arrived.
  void move_to(Path folder, Reply<bool> reply);

  void reflash_screenshots(Reply<> reply);

  // Deletes a file of the gallery once no move is under way, and answers true only when it is
  // gone. A file that is missing from where the gallery keeps none any more has been moved, not
  // deleted: that is refused.
  void remove(Path file, Reply<bool> reply);

 private:
  using Job = std::function<void(Tasks::Job finished)>;

  void find_lost_folder(const GalleryLocation& gallery);
  Path default_folder() const;
  GalleryLocation location() const;
  Result<> adopt(const Path& folder);
  void store_former_folders(const std::vector<Path>& folders);
  void gather(Reply<bool> reply);
  void tell_windows(const std::string& event, const Json& payload);

  // One job at a time: pruning would take a file that is on the move for a deleted one.
  void enqueue(Job job) { jobs_.add(std::move(job)); }

  Context& context_;
  InTurn jobs_;
};

}  // namespace korvo::folders
