#include "app/run.h"

#include <QCoreApplication>
#include <QLockFile>
#include <algorithm>
#include <cstdlib>

#include "app/application.h"
#include "base/identity.h"
#include "base/log.h"
#include "platform/system.h"
#include "platform/termination.h"

namespace korvo {
namespace {

int refuse(const std::string& reason) {
  fmt::print(stderr, "{}: {}\n", kPackageName, reason);
  return EXIT_FAILURE;
}

}  // namespace

int run(const std::vector<std::string>& arguments, AssetTable pages) {
  // Qt would abort with a page of advice.
  const auto display = platform::make_display();
  if (!display) return refuse(display.error());
  const auto folders = Folders::locate();
  if (!folders) return refuse(folders.error());

  // A second launch changes nothing, not even the log.
  QLockFile single_instance(QString::fromStdString(folders->temp / "instance.lock"));
  single_instance.setStaleLockTime(0);
  if (!single_instance.tryLock() && single_instance.error() == QLockFile::LockFailedError)
    return EXIT_SUCCESS;

  log::start(folders->logs() / fmt::format("{}.log", kProductName));
  platform::survive_broken_pipes();

  std::string executable;
  {
    WebEngine engine(arguments.front().c_str(), std::move(pages));
    // Asked now: once an update has replaced the file, the system no longer knows its path.
    executable = QCoreApplication::applicationFilePath().toStdString();
    Application application(engine, **display, *folders);
    const auto termination =
        platform::make_termination_watch([&] { application.lifetime().exit(); });

    application.setup_app(std::ranges::count(arguments, "--autostart") > 0);
    const int exit_code = engine.run();
    if (!application.lifetime().restart_requested()) return exit_code;
  }
  single_instance.unlock();
  return refuse("cannot restart: " + platform::replace_process(executable, {}).error());
}

}  // namespace korvo
