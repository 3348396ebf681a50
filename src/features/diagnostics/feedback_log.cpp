#include "features/diagnostics/feedback_log.h"

#include <algorithm>

#include "base/log.h"
#include "platform/hardware.h"
#include "platform/window_list.h"
#include "shell/commands.h"

namespace korvo::diagnostics {
namespace {

constexpr double kGigabyte = 1 << 30;
constexpr char kUnknown[] = "未知";

struct GraphicsSummary {
  std::string name;
  std::string memory;
  std::string driver;
};

void log_windows() {
  const auto windows = platform::make_window_list()->visible_windows();
  if (!windows) return log::error("[feedback] 获取窗口列表失败: {}", windows.error());
  log::info("[feedback] 当前启动的窗口数量: {}", windows->size());
  for (int index = 0; const auto& window : *windows) {
    const auto [x, y, width, height] = window.client;
    log::info("[feedback] 窗口 {}: ID={}, 应用名={}, 标题={}, 位置=({}, {}), 尺寸={}x{}, 层级={}",
              index++, window.id, window.application, window.title, x, y, width, height,
              window.level);
  }
}

void log_monitors(platform::Display& display) {
  const auto monitors = display.monitors();
  if (!monitors) return log::error("[set_feedback_log] 获取显示器列表失败: {}", monitors.error());
  log::info("[set_feedback_log] 当前检测到的显示器数量: {}", monitors->size());
  for (int index = 0; const auto& monitor : *monitors) {
    const auto [x, y, width, height] = monitor.bounds;
    log::info("[set_feedback_log] 显示器 {}: ID={}, 名称={}, 位置=({}, {}), 分辨率={}x{}, 缩放={}",
              index++, platform::get_monitor_id(monitor), monitor.name, x, y, width, height,
              monitor.scale_factor);
  }
}

// Of several adapters, the one with memory of its own is the one that does the work.
GraphicsSummary summarize_graphics() {
  const auto adapters = platform::graphics_adapters();
  if (!adapters) {
    log::warn("显卡查询失败: {}，仅返回CPU信息", adapters.error());
    return {kUnknown, kUnknown, kUnknown};
  }
  if (adapters->empty()) return {};
  const auto dedicated = std::ranges::find_if(*adapters, &platform::GraphicsAdapter::memory_bytes);
  if (dedicated == adapters->end())
    return {adapters->front().name, kUnknown, adapters->front().driver};

  const std::string memory = fmt::format("{:.1f} GB", dedicated->memory_bytes / kGigabyte);
  log::info("显卡内存转换: {} bytes -> {}", dedicated->memory_bytes, memory);
  return {dedicated->name, memory, dedicated->driver};
}

void log_hardware_info() {
  const auto processor = platform::first_processor();
  if (!processor) return log::error("获取硬件信息失败: {}", processor.error());
  const GraphicsSummary graphics = summarize_graphics();
  log::info("=== 系统硬件信息 ===");
  log::info("CPU名称: {}", processor->name);
  log::info("处理器ID: {}", processor->model_id);
  log::info("设备ID: {}", processor->device_id);
  log::info("显卡名称: {}", graphics.name);
  log::info("显卡内存: {}", graphics.memory);
  log::info("显卡驱动: {}", graphics.driver);
  log::info("系统内存: {} GB", platform::physical_memory_bytes() / kGigabyte);
  log::info("====================");
}

Result<> set_feedback_log(platform::Display& display) {
  log_windows();
  log_monitors(display);
  log_hardware_info();
  return {};
}

}  // namespace

void add_feedback_commands(Commands& commands, Context& context) {
  commands.async("set_feedback_device_info", {}, [&](Reply<> reply) {
    log::console("set_feedback_log");
    context.tasks.run([&] { return set_feedback_log(context.display); }, reply);
  });
}

}  // namespace korvo::diagnostics
