#include "platform/system_folders.h"

#include <algorithm>
#include <array>

#include "base/files.h"

namespace korvo::platform {
namespace {

constexpr std::array kSystemTrees{"/bin",  "/boot", "/etc", "/lib",       "/lib64",   "/proc",
                                  "/sbin", "/sys",  "/usr", "/var/cache", "/var/lib", "/var/log"};

// Users' own folders lie beneath these: /run/media, /var/home, /dev/shm.
constexpr std::array kSystemRoots{"/", "/dev", "/home", "/opt", "/run", "/var"};

}  // namespace

bool is_system_folder(const Path& folder) {
  return std::ranges::any_of(kSystemRoots, [&](Path root) { return folder == root; }) ||
         std::ranges::any_of(kSystemTrees, [&](Path tree) { return is_within(folder, tree); });
}

}  // namespace korvo::platform
