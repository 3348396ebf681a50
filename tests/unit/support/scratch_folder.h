#pragma once

#include <QTemporaryDir>

#include "base/folders.h"
#include "base/path.h"

namespace korvo {

// An empty folder that lasts as long as the test.
class ScratchFolder {
 public:
  Path path() const { return folder_.path().toStdString(); }
  Path operator/(const Path& name) const { return path() / name; }

  // The application's folders, moved in here.
  Folders folders() const {
    const Folders folders{*this / "data", *this / "config", *this / "documents", *this / "temp"};
    std::filesystem::create_directories(folders.data);
    std::filesystem::create_directories(folders.temp);
    return folders;
  }

 private:
  QTemporaryDir folder_;
};

}  // namespace korvo
