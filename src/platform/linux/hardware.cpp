#include "platform/hardware.h"

#include <QRegularExpression>

#include <unistd.h>

#include "base/files.h"

namespace korvo::platform {
namespace {

QString text_of(const Path& file) {
  return QString::fromStdString(read_file(file).value_or("")).trimmed();
}

// The first value of a "key : value" or "KEY=value" line.
std::string field(const QString& text, const char* key) {
  const QRegularExpression line(QString("^%1\\s*[:=] ?(.*)$").arg(key),
                                QRegularExpression::MultilineOption);
  return line.match(text).captured(1).toStdString();
}

GraphicsAdapter describe_adapter(const Path& root, const Path& device) {
  const QString facts = text_of(device / "uevent");
  const std::string driver = field(facts, "DRIVER");
  const QString version = text_of(root / "sys/module" / driver / "version");
  return {
      .name = fmt::format("PCI {}", field(facts, "PCI_ID")),
      .driver = version.isEmpty() ? driver : fmt::format("{} {}", driver, version.toStdString()),
      .memory_bytes = text_of(device / "mem_info_vram_total").toULongLong()};
}

}  // namespace

Result<Processor> first_processor(const Path& root) {
  const auto bytes = read_file(root / "proc/cpuinfo");
  if (!bytes) return fail("CPU查询失败: {}", bytes.error());
  const QString facts = QString::fromStdString(*bytes);
  const std::string number = field(facts, "processor");
  if (number.empty()) return fail("未找到CPU信息");
  return Processor{
      .name = field(facts, "model name"),
      .model_id = fmt::format("{}-{}-{}-{}", field(facts, "vendor_id"), field(facts, "cpu family"),
                              field(facts, "model"), field(facts, "stepping")),
      .device_id = "CPU" + number};
}

Result<std::vector<GraphicsAdapter>> graphics_adapters(const Path& root) {
  return list_folder(root / "sys/bus/pci/devices").map([&](const std::vector<Path>& devices) {
    std::vector<GraphicsAdapter> adapters;
    for (const Path& device : devices) {
      const bool is_display_controller = text_of(device / "class").startsWith("0x03");
      if (is_display_controller) adapters.push_back(describe_adapter(root, device));
    }
    return adapters;
  });
}

std::uint64_t physical_memory_bytes() {
  return static_cast<std::uint64_t>(std::max(::sysconf(_SC_PHYS_PAGES), 0L)) *
         ::sysconf(_SC_PAGESIZE);
}

}  // namespace korvo::platform
