#include "shell/permissions.h"

#include <algorithm>

#include "base/files.h"

namespace korvo {
namespace {

// For windows whose row lets their own page minimise them.
constexpr std::string_view kMinimizing[] = {"window.minimize"};

// A window's looks and behaviour belong to the table of windows, and the clipboard is never read.
constexpr std::string_view kDenied[] = {
    "clipboard.read_image",     "clipboard.read_text",     "window.internal_toggle_maximize",
    "window.set_always_on_top", "window.set_decorations",  "window.set_fullscreen",
    "window.set_resizable",     "window.set_skip_taskbar", "window.set_title",
};

constexpr std::string_view kOpenablePrefixes[] = {"http://", "https://", "mailto:", "tel:"};

}  // namespace

bool is_permitted(std::string_view operation, bool minimizes_itself) {
  if (std::ranges::count(kDenied, operation) > 0) return false;
  return minimizes_itself || std::ranges::count(kMinimizing, operation) == 0;
}

bool is_openable(std::string_view address) {
  return std::ranges::any_of(kOpenablePrefixes,
                             [&](std::string_view prefix) { return address.starts_with(prefix); });
}

void FileScope::allow_folder_in_fs_scope(Path folder) {
  const std::lock_guard lock(mutex_);
  if (std::ranges::count(folders_, folder) == 0) folders_.push_back(std::move(folder));
}

void FileScope::allow_chosen_path(Path path) {
  allow_folder_in_fs_scope(std::move(path));
}

Result<Path> FileScope::check(const Path& path) const {
  // Copied, so that a folder on a slow drive holds up no one who adds to the scope.
  const std::vector<Path> folders = [&] {
    const std::lock_guard lock(mutex_);
    return folders_;
  }();
  // Resolved once, and compared as it stands: what is checked is what is answered, and no link
  // that appears meanwhile is followed a second time.
  const auto resolved = resolve(path);
  const auto holds_path = [&](const Path& folder) {
    const auto outer = resolve(folder);
    return outer && std::ranges::mismatch(*outer, *resolved).in1 == outer->end();
  };
  if (!resolved || std::ranges::none_of(folders, holds_path)) {
    return fail("forbidden path: {}", path);
  }
  return resolved;
}

Result<PathInScope> Decoder<PathInScope>::decode(const Json& value, const FileScope& scope) {
  return Decoder<Path>::decode(value).map([&](Path path) {
    auto resolved = scope.check(path);
    return PathInScope{std::move(path), std::move(resolved)};
  });
}

}  // namespace korvo
