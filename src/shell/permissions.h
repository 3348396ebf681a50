#pragma once

#include <mutex>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "base/result.h"
#include "shell/decoder.h"

namespace korvo {

inline constexpr char kMainWindow[] = "main";

// Whether the page of a window may invoke an operation. Features' commands are open to all.
bool is_permitted(std::string_view operation, bool minimizes_itself);

// Whether a page may hand an address to the desktop.
bool is_openable(std::string_view address);

// The folders in which pages may read and write, each with everything beneath it. It grows on
// the main thread and is read where requests are decoded, on the workers.
class FileScope {
 public:
  void allow_folder_in_fs_scope(Path folder);
  // A path that the user chose in a dialog, and whatever comes to lie beneath it.
  void allow_chosen_path(Path path);

  // The path resolved, or the refusal. It reads the disk, which may be slow or gone.
  Result<Path> check(const Path& path) const;

 private:
  mutable std::mutex mutex_;
  std::vector<Path> folders_;
};

// As a command's parameter: a path that a page names and may use only within the file scope. It
// is checked where the request is decoded, and each command says a refusal in its own words.
// What uses the resolved path must refuse links on its way (`Links::kRefused`), so that one laid
// there after the check cannot lead out of the scope.
struct PathInScope {
  Path given;
  Result<Path> resolved;
};

template <>
struct Decoder<PathInScope> {
  static Result<PathInScope> decode(const Json& value, const FileScope& scope);
};

}  // namespace korvo
