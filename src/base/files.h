#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "base/result.h"

// File operations that return their failures. Bytes travel as std::string throughout.
namespace korvo {

// Whether an operation may follow symbolic links on its way. A path that was resolved and checked
// against a scope is used with `kRefused`: a link laid in its way after the check, anywhere along
// it, then fails the operation instead of leading it out of the scope.
enum class Links { kFollowed, kRefused };

// A regular file only: what is not one is refused before anything could block on it.
Result<std::string> read_file(const Path& file, Links links = Links::kFollowed);
// The same, for a reader of its own, who owns the descriptor.
Result<int> open_regular_file(const Path& file, Links links = Links::kFollowed);

// What a new file may be, whatever the umask leaves: the user's own files as the umask has them,
// private ones for the owner alone, and ones that others may read but only the owner write.
enum class Access { kDefault, kOwnerOnly, kOthersRead };

// Writes beside `file` and renames, so that it is always either the old content or the new.
Result<> replace_file(const Path& file, std::string_view bytes, Access access = Access::kDefault,
                      Links links = Links::kFollowed);

// Copies beside `target`, checks the length and renames. `links` is for the source.
Result<> replace_with_copy(const Path& source, const Path& target, Links links = Links::kFollowed);

// A hidden name beside `target`, with the same extension, for content that is still being
// written. It is removed again unless `commit` has renamed it over the target.
class PendingFile {
 public:
  explicit PendingFile(Path target);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  const Path& path() const { return path_; }
  Result<> commit();

 private:
  Path target_;
  Path path_;
};

// Removes what writes into `folder` left behind when the process that made them was killed. Only
// for a start, while nothing else writes there.
void remove_pending_files(const Path& folder);

// With its parents; an existing folder is fine.
Result<> make_folder(const Path& folder, Links links = Links::kFollowed);

// Sorted by name.
Result<std::vector<Path>> list_folder(const Path& folder, Links links = Links::kFollowed);

// What is already gone counts as removed. A folder is removed when it is empty, or with all it
// holds by `remove_tree`, which never follows a link inside it.
Result<> remove_file(const Path& file, Links links = Links::kFollowed);
Result<> remove_tree(const Path& path, Links links = Links::kFollowed);

// With `kRefused`, what lies behind a link on the way does not count.
bool path_exists(const Path& path, Links links = Links::kFollowed);
bool is_file(const Path& path);
bool is_folder(const Path& path);

// Absolute, with `..` and links resolved as far as the path exists.
Result<Path> resolve(const Path& path);

// Whether `path` is `folder` or lies beneath it, once both are resolved.
bool is_within(const Path& path, const Path& folder);

// Whether `name` can only ever mean a direct child of the folder it is joined to.
bool is_bare_name(std::string_view name);

}  // namespace korvo
