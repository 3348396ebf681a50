#include "base/folders.h"

#include <QStandardPaths>

#include "base/files.h"
#include "base/identity.h"

namespace korvo {
namespace {

Path standard(QStandardPaths::StandardLocation location) {
  return QStandardPaths::writableLocation(location).toStdString();
}

}  // namespace

Result<Folders> Folders::locate() {
  // Qt only answers a runtime folder that belongs to the user and is closed to others.
  Path private_root = standard(QStandardPaths::RuntimeLocation);
  if (private_root.empty()) private_root = standard(QStandardPaths::GenericCacheLocation);

  const Folders folders{
      .data = standard(QStandardPaths::GenericDataLocation) / kIdentifier,
      .config = standard(QStandardPaths::GenericConfigLocation) / kIdentifier,
      .documents = standard(QStandardPaths::DocumentsLocation),
      .temp = private_root / kIdentifier,
  };
  for (const Path& folder : {folders.data, folders.temp}) {
    if (auto made = make_folder(folder); !made) return fail("{}: {}", folder, made.error());
  }
  // Settings, logs and work files are the user's alone, whatever the umask gave the folders.
  for (const Path& folder : {folders.data, folders.temp}) {
    std::error_code error;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    if (error) return fail("{}: {}", folder, error.message());
  }
  return folders;
}

}  // namespace korvo
