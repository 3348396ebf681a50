#include "features/scroll/visible_windows.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

#include "base/log.h"

namespace korvo::scroll {
namespace {

using namespace std::string_view_literals;
using platform::DesktopWindow;

constexpr std::array kOverlayApplications{"Wispr Flow"sv, "KorvoAI截图"sv, "korvo-screenshot"sv,
                                          "Notification Center"sv};
constexpr std::array kOverlayTitles{"Dock"sv, "控制中心"sv, "Notification Center"sv};
constexpr std::string_view kOverlayTitleMark = "vidurevivuzurid";

bool is_overlay(const DesktopWindow& window) {
  return window.own || std::ranges::count(kOverlayApplications, window.application) > 0 ||
         std::ranges::count(kOverlayTitles, window.title) > 0 ||
         window.title.find(kOverlayTitleMark) != std::string::npos;
}

}  // namespace

std::vector<DesktopWindow> select_visible_windows(std::vector<DesktopWindow> windows,
                                                  PhysicalRect area) {
  std::ranges::stable_sort(windows, std::greater{}, &DesktopWindow::level);
  std::vector<DesktopWindow> visible;
  for (DesktopWindow& window : windows) {
    const PhysicalRect client = window.client;
    const auto covers = [client](const DesktopWindow& above) {
      return intersection(above.client, client) == client;
    };
    if (is_overlay(window) || intersection(client, area).empty() ||
        std::ranges::any_of(visible, covers)) {
      continue;
    }
    log::console(
        "可见窗口信息:\n ID: {}\n 标题: {}\n 应用: {}\n 位置: ({}, {})\n 大小: {}x{}\n 层级: {}",
        window.id, window.title, window.application, client.x, client.y, client.width,
        client.height, window.level);
    visible.push_back(std::move(window));
  }
  return visible;
}

}  // namespace korvo::scroll
