#include "base/log.h"

#include <array>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace korvo::log {
namespace {

constexpr std::uintmax_t kMaxSizeAtStart = 40'000;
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

}  // namespace

void start(const Path& file) {
  std::error_code missing;
  const auto size = std::filesystem::file_size(file, missing);
  const bool truncate = !missing && size > kMaxSizeAtStart;
  try {
    add_sink(logger(), std::make_shared<spdlog::sinks::basic_file_sink_mt>(file, truncate));
  } catch (const spdlog::spdlog_ex& failure) {
    error("Cannot write the log file: {}", failure.what());
  }
}

void write(Level level, std::string_view message) {
  logger().info("[{}] {}", kLevelNames[static_cast<std::size_t>(level)], message);
}

}  // namespace korvo::log
