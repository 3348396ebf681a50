#include "features/diagnostics/memory_monitor.h"

#include <ctime>
#include <fstream>

#include <fmt/chrono.h>

#include "base/encoding.h"
#include "base/files.h"
#include "base/log.h"

namespace korvo::diagnostics {
namespace {

constexpr std::chrono::seconds kInterval{30};
constexpr std::uintmax_t kLargeLog = 5 << 20;
constexpr int kLinesKept = 1000;

Result<> trim(const Path& file) {
  std::error_code missing;
  if (std::filesystem::file_size(file, missing) < kLargeLog || missing) return {};
  return read_file(file).and_then(
      [&](const std::string& text) { return replace_file(file, last_lines(text, kLinesKept)); });
}

std::string describe(const std::vector<platform::ProcessMemory>& processes) {
  double total = 0;
  std::string each;
  for (const auto& process : processes) {
    const double megabytes = static_cast<double>(process.resident_bytes) / (1 << 20);
    total += megabytes;
    each += fmt::format(" | {}({}) {:.1f} MB", process.name, process.id, megabytes);
  }
  return fmt::format("[{:%Y-%m-%d %H:%M:%S}] 子进程: {} 总内存: {:.1f} MB{}",
                     fmt::localtime(std::time(nullptr)), processes.size(), total, each);
}

void log_later(Tasks& tasks, const Path& file) {
  tasks.after(kInterval, [&tasks, file] {
    tasks.run([file] { return log_memory(file, platform::descendant_processes()); },
              [&tasks, file](const Result<>& logged) {
                if (!logged) log::warn("[内存监控] {}", logged.error());
                log_later(tasks, file);
              });
  });
}

}  // namespace

void start_memory_monitoring(Tasks& tasks, const Folders& folders) {
  log_later(tasks, folders.logs() / "memory_monitor.log");
}

Result<> log_memory(const Path& file, const std::vector<platform::ProcessMemory>& processes) {
  if (auto ready = make_folder(file.parent_path()).and_then([&] { return trim(file); }); !ready)
    return ready;
  if (processes.empty()) return {};
  std::ofstream log(file, std::ios::app);
  if (!(log << describe(processes) << std::endl)) return fail("无法写入 {}", file);
  return {};
}

}  // namespace korvo::diagnostics
