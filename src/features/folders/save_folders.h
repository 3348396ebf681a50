#pragma once

#include "features/folders/gallery_folder.h"
#include "windows/context.h"

namespace korvo::folders {

// The gallery folder and the folder for "save as": choosing them, opening them, tidying them.
class SaveFolders {
 public:
  explicit SaveFolders(Context& context) : context_(context), gallery_(context) {}

  void add_commands(Commands& commands);

 private:
  Path manual_save_path() const;
  Result<> choose_screenshots_folder(Window* parent, bool open_afterwards);
  void choose_manual_save_path(Window* parent);
  Result<> set_manual_save_path(const Path& folder);

  Context& context_;
  GalleryFolder gallery_;
};

}  // namespace korvo::folders
