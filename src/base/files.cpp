#include "base/files.h"

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "base/clock.h"
#include "base/descriptor.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPendingPrefix = ".pending-";

Result<> outcome(const std::error_code& error) {
  if (error) return fail(error.message());
  return {};
}

// Paths come from pages and from the settings. A relative one would lead wherever the program
// was started, and the system would stop reading at a NUL and act on another file.
Result<> check_absolute(const Path& path) {
  if (path.is_absolute() && path.native().find('\0') == std::string::npos) return {};
  return fail("Not an absolute path");
}

Failure system_failure() {
  return fail(std::error_code(errno, std::generic_category()).message());
}

// `path` relative to the folder `base`, or absolute. Refusing links covers every step of the way,
// the last included, which `O_NOFOLLOW` alone does not.
Result<Descriptor> open_at(int base, const Path& path, int flags, Links links, mode_t mode = 0) {
  open_how how{};
  how.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC);
  how.mode = (flags & O_CREAT) != 0 ? mode : 0;
  how.resolve = links == Links::kRefused ? RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS : 0;
  long descriptor = ::syscall(SYS_openat2, base, path.c_str(), &how, sizeof how);
  // A system without it can still do what follows links.
  if (descriptor < 0 && errno == ENOSYS && links == Links::kFollowed) {
    descriptor = ::openat(base, path.c_str(), flags | O_CLOEXEC, mode);
  }
  if (descriptor < 0) return system_failure();
  return Descriptor(static_cast<int>(descriptor));
}

Result<Descriptor> open_folder(const Path& folder, Links links) {
  return open_at(AT_FDCWD, folder, O_PATH | O_DIRECTORY, links);
}

// The folder that holds `path` and the name in it, so that what happens to the name happens in
// the folder that was opened, however the path changes meanwhile.
struct Entry {
  Descriptor folder;
  std::string name;
};

Result<Entry> open_entry(const Path& path, Links links) {
  if (auto checked = check_absolute(path); !checked) return fail(checked.error());
  Path normal = path.lexically_normal();
  if (!normal.has_filename()) normal = normal.parent_path();
  if (normal == normal.root_path()) return fail("Not a file name: {}", path);
  return open_folder(normal.parent_path(), links).map([&](Descriptor folder) {
    return Entry{std::move(folder), normal.filename().string()};
  });
}

constexpr mode_t kModes[] = {0666, 0600, 0644};

Result<> write_all(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return system_failure();
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

// With all it holds, going into no link.
Result<> remove_in(int folder, const std::string& name, bool recursive) {
  if (::unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT) return {};
  if (errno != EISDIR) return system_failure();
  if (recursive) {
    auto inner = open_at(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW, Links::kRefused);
    if (!inner) return fail(inner.error());
    DIR* listing = ::fdopendir(::dup(inner->get()));
    if (!listing) return system_failure();
    std::vector<std::string> names;
    while (const dirent* item = ::readdir(listing)) {
      const std::string_view entry = item->d_name;
      if (entry != "." && entry != "..") names.emplace_back(entry);
    }
    ::closedir(listing);
    for (const std::string& entry : names) {
      if (auto removed = remove_in(inner->get(), entry, true); !removed) return removed;
    }
  }
  if (::unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT) return {};
  return system_failure();
}

Result<> remove_entry(const Path& path, bool recursive, Links links) {
  return open_entry(path, links).and_then([&](const Entry& entry) {
    return remove_in(entry.folder.get(), entry.name, recursive);
  });
}

// Without this a power cut can leave the new name pointing at an empty file.
Result<> flush_to_disk(const Path& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  const bool flushed = descriptor >= 0 && (::fdatasync(descriptor) == 0 || errno == EINVAL);
  const std::error_code error(flushed ? 0 : errno, std::generic_category());
  if (descriptor >= 0) ::close(descriptor);
  return outcome(error);
}

}  // namespace

Result<int> open_regular_file(const Path& file, Links links) {
  if (auto checked = check_absolute(file); !checked) return fail(checked.error());
  // Opened without waiting, and looked at once open: a pipe or a device could block for ever, and
  // what a path names can change between a look at the path and the open.
  auto input = open_at(AT_FDCWD, file, O_RDONLY | O_NONBLOCK | O_NOCTTY, links);
  if (!input) return fail(input.error());
  struct stat status {};
  if (::fstat(input->get(), &status) != 0) return system_failure();
  if (!S_ISREG(status.st_mode)) return fail("Not a regular file");
  return input->release();
}

Result<std::string> read_file(const Path& file, Links links) {
  auto opened = open_regular_file(file, links);
  if (!opened) return fail(opened.error());
  const Descriptor input(*opened);
  std::string bytes;
  char block[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(input.get(), block, sizeof block);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return system_failure();
    if (count == 0) return bytes;
    bytes.append(block, static_cast<std::size_t>(count));
  }
}

Result<> replace_file(const Path& file, std::string_view bytes, Access access, Links links) {
  auto entry = open_entry(file, links);
  if (!entry) return fail(entry.error());
  const int folder = entry->folder.get();
  const std::string pending =
      fmt::format("{}{}-{}{}", kPendingPrefix, ::getpid(), unique_timestamp_ms(), file.extension());
  auto output = open_at(folder, pending, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, Links::kRefused,
                        kModes[static_cast<int>(access)]);
  if (!output) return fail(output.error());
  // Without the flush a power cut can leave the new name pointing at an empty file.
  auto written = write_all(output->get(), bytes).and_then([&]() -> Result<> {
    if (::fdatasync(output->get()) != 0 && errno != EINVAL) return system_failure();
    if (::renameat(folder, pending.c_str(), folder, entry->name.c_str()) != 0) {
      return system_failure();
    }
    return {};
  });
  if (!written) ::unlinkat(folder, pending.c_str(), 0);
  return written;
}

Result<> replace_with_copy(const Path& source, const Path& target, Links links) {
  if (auto checked = check_absolute(target); !checked) return checked;
  // Copied from the file as opened: a name laid in its place afterwards leads nowhere else.
  auto opened = open_regular_file(source, links);
  if (!opened) return fail(opened.error());
  const Descriptor input(*opened);
  const Path held = fmt::format("/proc/self/fd/{}", input.get());
  PendingFile pending(target);
  std::error_code error;
  if (!fs::copy_file(held, pending.path(), error)) return fail(error.message());
  if (fs::file_size(held, error) != fs::file_size(pending.path(), error) || error) {
    return fail("The copy is incomplete");
  }
  return pending.commit();
}

PendingFile::PendingFile(Path target)
    : target_(std::move(target)),
      path_(target_.parent_path() / fmt::format("{}{}-{}{}", kPendingPrefix, ::getpid(),
                                                unique_timestamp_ms(), target_.extension())) {}

PendingFile::~PendingFile() {
  remove_file(path_);
}

Result<> PendingFile::commit() {
  return flush_to_disk(path_).and_then([this] {
    std::error_code error;
    fs::rename(path_, target_, error);
    return outcome(error);
  });
}

void remove_pending_files(const Path& folder) {
  for (const Path& entry : list_folder(folder).value_or(std::vector<Path>{})) {
    if (entry.filename().native().starts_with(kPendingPrefix) && is_file(entry)) {
      std::ignore = remove_file(entry);
    }
  }
}

Result<> make_folder(const Path& folder, Links links) {
  if (auto checked = check_absolute(folder); !checked) return checked;
  // A step at a time from the root, each made in the one before it.
  auto at = open_folder(folder.root_path(), links);
  for (const Path& step : folder.lexically_normal().relative_path()) {
    if (!at) break;
    if (step.empty()) continue;
    if (::mkdirat(at->get(), step.c_str(), 0777) != 0 && errno != EEXIST) return system_failure();
    at = open_at(at->get(), step, O_PATH | O_DIRECTORY, links);
  }
  if (!at) return fail(at.error());
  return {};
}

Result<std::vector<Path>> list_folder(const Path& folder, Links links) {
  if (auto checked = check_absolute(folder); !checked) return fail(checked.error());
  auto opened = open_at(AT_FDCWD, folder, O_RDONLY | O_DIRECTORY, links);
  if (!opened) return fail(opened.error());
  DIR* listing = ::fdopendir(::dup(opened->get()));
  if (!listing) return system_failure();
  std::vector<Path> entries;
  while (const dirent* item = ::readdir(listing)) {
    const std::string_view name = item->d_name;
    if (name != "." && name != "..") entries.push_back(folder / name);
  }
  ::closedir(listing);
  std::ranges::sort(entries, {}, &Path::native);
  return entries;
}

Result<> remove_file(const Path& file, Links links) {
  return remove_entry(file, false, links);
}

Result<> remove_tree(const Path& path, Links links) {
  return remove_entry(path, true, links);
}

bool path_exists(const Path& path, Links links) {
  if (links == Links::kRefused) {
    return check_absolute(path) && open_at(AT_FDCWD, path, O_PATH, links).has_value();
  }
  std::error_code ignored;
  return fs::exists(path, ignored);
}

bool is_file(const Path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool is_folder(const Path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

Result<Path> resolve(const Path& path) {
  if (const auto checked = check_absolute(path); !checked) return fail(checked.error());
  std::error_code error;
  Path resolved = fs::weakly_canonical(path, error);
  // A `..` behind a missing folder is dropped as text, which can uncover another link.
  if (!error) resolved = fs::weakly_canonical(resolved, error);
  if (error) return fail(error.message());
  return resolved.has_filename() ? resolved : resolved.parent_path();
}

bool is_within(const Path& path, const Path& folder) {
  const auto inner = resolve(path);
  const auto outer = resolve(folder);
  return inner && outer && std::ranges::mismatch(*outer, *inner).in1 == outer->end();
}

bool is_bare_name(std::string_view name) {
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(kForbidden) == std::string_view::npos;
}

}  // namespace korvo
