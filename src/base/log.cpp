#include "base/log.h"

#include <array>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <sys/stat.h>

#include "base/encoding.h"

namespace korvo::log {
namespace {

constexpr std::uintmax_t kMaxSizeAtStart = 40'000;
// A running program starts a new file past this, and keeps one earlier file beside it.
constexpr std::size_t kMaxFileBytes = 2 * 1024 * 1024;
constexpr std::size_t kEarlierFiles = 1;
// An argument can be a whole picture.
constexpr std::size_t kMaxMessageBytes = 4096;
constexpr char kLinePattern[] = "[%Y-%m-%d %H:%M:%S] %v";
constexpr std::array kLevelNames = {"INFO", "WARN", "ERROR"};

void add_sink(spdlog::logger& logger, spdlog::sink_ptr sink) {
  sink->set_pattern(kLinePattern);
  logger.sinks().push_back(std::move(sink));
}

spdlog::logger& logger() {
  // Never destroyed: an abandoned worker may still log while the process ends.
  static spdlog::logger* const instance = [] {
    auto* created = new spdlog::logger("korvo");
    created->flush_on(spdlog::level::info);
    add_sink(*created, std::make_shared<spdlog::sinks::stdout_sink_mt>());
    return created;
  }();
  return *instance;
}

// One record is one line: a break in a message is written as `\n`, so that no text that a page or
// a file name brings can begin a line of its own.
std::string one_line(std::string_view message) {
  std::string line;
  for (const char c : cut_to(message, kMaxMessageBytes)) {
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else {
      line += c;
    }
  }
  return line;
}

}  // namespace

void start(const Path& file) {
  std::error_code missing;
  const auto size = std::filesystem::file_size(file, missing);
  if (!missing && size > kMaxSizeAtStart) std::filesystem::remove(file, missing);
  try {
    spdlog::file_event_handlers private_file;
    private_file.after_open = [](const spdlog::filename_t&, std::FILE* opened) {
      ::fchmod(::fileno(opened), S_IRUSR | S_IWUSR);
    };
    add_sink(logger(), std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                           file.string(), kMaxFileBytes, kEarlierFiles, false, private_file));
  } catch (const spdlog::spdlog_ex& failure) {
    error("Cannot write the log file: {}", failure.what());
  }
}

void write(Level level, std::string_view message) {
  logger().info("[{}] {}", kLevelNames[static_cast<std::size_t>(level)], one_line(message));
}

}  // namespace korvo::log
