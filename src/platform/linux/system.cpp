#include "platform/system.h"

#include <QProcess>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <malloc.h>
#include <unistd.h>

#include "base/files.h"

namespace korvo::platform {

std::string platform_name() {
  return "linux";
}

std::string toolkit_plugin() {
  return "xcb";
}

bool is_superuser() {
  return ::geteuid() == 0;
}

bool has_graphics_processor() {
  const auto devices = list_folder("/dev/dri");
  return devices && std::ranges::any_of(*devices, [](const Path& device) {
           return device.filename().string().starts_with("renderD") &&
                  ::access(device.c_str(), R_OK | W_OK) == 0;
         });
}

void return_large_blocks_at_once() {
  // Left alone, glibc raises this bound to the largest block freed so far, and then every worker
  // thread's arena keeps a picture or two.
  constexpr int kLargeBlock = 2 << 20;
  ::mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  // The web engine's processes, started later, read it from here: a renderer's canvas of the
  // desktop is such a block, and its arenas would otherwise keep one more at each capture.
  ::setenv("MALLOC_MMAP_THRESHOLD_", std::to_string(kLargeBlock).c_str(), /*overwrite=*/0);
}

void return_free_memory() {
  ::malloc_trim(0);
}

void survive_broken_pipes() {
  std::signal(SIGPIPE, SIG_IGN);
}

Result<> open_with_desktop(const std::string& target) {
  if (target.starts_with('-')) return fail("not a path or an address: {}", target);
  QProcess opener;
  opener.setProgram("xdg-open");
  opener.setArguments({QString::fromStdString(target)});
  opener.setStandardOutputFile(QProcess::nullDevice());
  opener.setStandardErrorFile(QProcess::nullDevice());
  if (!opener.startDetached()) return fail("xdg-open: {}", opener.errorString().toStdString());
  return {};
}

Result<> replace_process(const std::string& program, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), program);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // The web engine leaves descriptors open that the next program must not inherit.
  ::closefrom(STDERR_FILENO + 1);
  ::execv(program.c_str(), argv.data());
  return fail(std::strerror(errno));
}

}  // namespace korvo::platform
