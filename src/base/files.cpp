#include "base/files.h"

#include <QFile>
#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

#include "base/clock.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPendingPrefix = ".pending-";

Result<> outcome(const std::error_code& error) {
  if (error) return fail(error.message());
  return {};
}

Failure failure_of(const QFile& file) {
  return fail(file.errorString().toStdString());
}

// Paths come from pages and from the settings. A relative one would lead wherever the program
// was started, and the system would stop reading at a NUL and act on another file.
Result<> check_absolute(const Path& path) {
  if (path.is_absolute() && path.native().find('\0') == std::string::npos) return {};
  return fail("Not an absolute path");
}

// Without this a power cut can leave the new name pointing at an empty file.
Result<> flush_to_disk(const Path& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  const bool flushed = descriptor >= 0 && (::fdatasync(descriptor) == 0 || errno == EINVAL);
  const std::error_code error(flushed ? 0 : errno, std::generic_category());
  if (descriptor >= 0) ::close(descriptor);
  return outcome(error);
}

QFile::Permissions permissions_of(Access access) {
  constexpr QFile::Permissions kOwner = QFile::ReadOwner | QFile::WriteOwner;
  return access == Access::kOwnerOnly ? kOwner : kOwner | QFile::ReadGroup | QFile::ReadOther;
}

}  // namespace

Result<std::string> read_file(const Path& file) {
  // A pipe or a device could block for ever.
  if (path_exists(file) && !is_file(file)) return fail("Not a regular file");
  QFile input(file);
  if (!input.open(QIODevice::ReadOnly)) return failure_of(input);
  std::string bytes = input.readAll().toStdString();
  if (input.error() != QFile::NoError) return failure_of(input);
  return bytes;
}

Result<> replace_file(const Path& file, std::string_view bytes, Access access) {
  if (auto checked = check_absolute(file); !checked) return checked;
  PendingFile pending(file);
  QFile output(pending.path());
  const auto mode = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
  const bool opened =
      access == Access::kDefault ? output.open(mode) : output.open(mode, permissions_of(access));
  if (!opened || output.write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes)) {
    return failure_of(output);
  }
  output.close();
  return pending.commit();
}

Result<> replace_with_copy(const Path& source, const Path& target) {
  if (auto checked = check_absolute(target); !checked) return checked;
  PendingFile pending(target);
  std::error_code error;
  if (!fs::copy_file(source, pending.path(), error)) return fail(error.message());
  if (fs::file_size(source, error) != fs::file_size(pending.path(), error) || error) {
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

Result<> make_folder(const Path& folder) {
  if (auto checked = check_absolute(folder); !checked) return checked;
  std::error_code error;
  fs::create_directories(folder, error);
  return outcome(error);
}

Result<std::vector<Path>> list_folder(const Path& folder) {
  std::vector<Path> entries;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    entries.push_back(it->path());
  }
  if (error) return fail(error.message());
  std::ranges::sort(entries, {}, &Path::native);
  return entries;
}

Result<> remove_file(const Path& file) {
  if (auto checked = check_absolute(file); !checked) return checked;
  std::error_code error;
  fs::remove(file, error);
  return outcome(error);
}

Result<> remove_tree(const Path& path) {
  if (auto checked = check_absolute(path); !checked) return checked;
  std::error_code error;
  fs::remove_all(path, error);
  return outcome(error);
}

bool path_exists(const Path& path) {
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
