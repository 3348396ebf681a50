#include "app/run.h"

#include <QLockFile>
#include <algorithm>
#include <cstdlib>

#include "app/application.h"
#include "base/identity.h"
#include "base/log.h"
#include "features/autostart/auto_start.h"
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
  platform::return_large_blocks_at_once();

  std::string executable;
  {
    WebEngine engine(arguments.front().c_str(), std::move(pages));
    executable = executable_path();
    Application application(engine, **display, *folders);
    const auto termination =
        platform::make_termination_watch([&] { application.lifetime().end_with_session(); });

    application.setup_app(std::ranges::count(arguments, std::string(autostart::kArgument)) > 0);
    const int exit_code = engine.run();
    if (!application.lifetime().restart_requested()) return exit_code;
  }
  single_instance.unlock();
  const std::vector<std::string> options(arguments.begin() + 1, arguments.end());
  return refuse("cannot restart: " + platform::replace_process(executable, options).error());
}

}  // namespace korvo
