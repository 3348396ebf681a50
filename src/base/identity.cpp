#include "base/identity.h"

#include <QCoreApplication>

#include "build_config.h"

namespace korvo {

std::string app_version() {
  return build_config::kVersion;
}

Path executable_path() {
  static const Path path = QCoreApplication::applicationFilePath().toStdString();
  return path;
}

}  // namespace korvo
