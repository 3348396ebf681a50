#include "base/log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <sys/stat.h>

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

// The characters of UTF-8 longer than a byte: their lead bytes, their length, and the range of
// the second byte that keeps them in their shortest form and off the surrogates.
struct Form {
  unsigned char first_lead, last_lead;
  std::size_t length;
  unsigned char low, high;
};
constexpr std::array<Form, 8> kForms{{
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},
}};

// The escape of one character of `text`'s start, or the character itself, and the bytes it took.
// Control characters, line and paragraph separators, and bytes that are not UTF-8 are escaped.
std::pair<std::string, std::size_t> next_character(std::string_view text) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  const auto hex = [&] { return std::pair(fmt::format("\\x{:02x}", lead), std::size_t{1}); };
  if (lead == '\n') return {"\\n", 1};
  if (lead == '\r') return {"\\r", 1};
  if (lead == '\t') return {"\\t", 1};
  if (lead < 0x20 || lead == 0x7F) return hex();
  if (lead < 0x80) return {std::string(1, static_cast<char>(lead)), 1};

  const auto form = std::ranges::find_if(
      kForms, [&](const Form& row) { return lead >= row.first_lead && lead <= row.last_lead; });
  if (form == kForms.end()) return hex();
  if (text.size() < form->length || byte(1) < form->low || byte(1) > form->high) return hex();
  char32_t point = lead & (0x7F >> form->length);
  for (std::size_t at = 1; at < form->length; ++at) {
    if ((byte(at) & 0xC0) != 0x80) return hex();
    point = (point << 6) | (byte(at) & 0x3F);
  }
  if (point <= 0x9F || point == 0x2028 || point == 0x2029) {
    return {fmt::format("\\u{:04x}", static_cast<std::uint32_t>(point)), form->length};
  }
  return {std::string(text.substr(0, form->length)), form->length};
}

// One record is one line of text: no break, escape sequence or other control that a page or a
// file name brings can begin a line of its own or steer the terminal that shows the file. The cut
// comes after the escaping, so that no line grows past it.
std::string one_line(std::string_view message) {
  std::string line;
  std::size_t taken = 0;
  while (taken < message.size()) {
    auto [written, length] = next_character(message.substr(taken));
    if (line.size() + written.size() > kMaxMessageBytes) break;
    line += written;
    taken += length;
  }
  if (taken < message.size()) line += fmt::format("… ({} bytes more)", message.size() - taken);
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
