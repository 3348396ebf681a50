#include "shell/page_info.h"

#include <QLocale>
#include <QSysInfo>

#include <nlohmann/json.hpp>

#include "base/identity.h"
#include "platform/system.h"
#include "shell/toolkit_theme.h"

namespace korvo {

PageInfo::PageInfo(WindowRegistry& windows, const Folders& folders, const Deployment& deployment)
    : windows_(windows),
      folders_(folders),
      deployment_(deployment),
      appearance_(platform::make_appearance([this] {
        publish();
        windows_.emit_all("theme_changed", theme());
      })) {
  publish();
}

void PageInfo::publish() {
  set_toolkit_theme(appearance_->prefers_dark());
  const QLocale locale = QLocale::system();
  windows_.set_page_info({
      {"name", kProductName},
      {"version", app_version()},
      {"frameworkVersion", qVersion()},
      {"platform", platform::platform_name()},
      {"osVersion", QSysInfo::kernelVersion().toStdString()},
      {"arch", QSysInfo::currentCpuArchitecture().toStdString()},
      {"locale",
       locale.language() == QLocale::C ? "" : locale.name().replace('_', '-').toStdString()},
      {"theme", theme()},
      {"dirs", {{"data", folders_.data}, {"log", folders_.logs()}}},
      {"deployment", deployment_.to_json()},
  });
}

}  // namespace korvo
