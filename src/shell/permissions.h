#pragma once

#include <string_view>
#include <vector>

#include "base/path.h"
#include "base/result.h"

namespace korvo {

inline constexpr char kMainWindow[] = "main";

// Whether the page of a window may invoke an operation. Features' commands are open to all.
bool is_permitted(std::string_view operation, std::string_view window_label);

// Whether a page may hand an address to the desktop.
bool is_openable(std::string_view address);

// The folders in which pages may read and write, each with everything beneath it.
class FileScope {
 public:
  void allow_folder_in_fs_scope(Path folder);
  // One that the user chose in a dialog.
  void allow_file(Path file);

  // The path resolved, or the refusal. What uses it must refuse links on its way
  // (`Links::kRefused`), so that one laid there after the check cannot lead out of the scope.
  Result<Path> check(const Path& path) const;

 private:
  std::vector<Path> folders_;
};

}  // namespace korvo
