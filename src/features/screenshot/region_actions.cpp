#include "features/screenshot/region_actions.h"

#include "base/log.h"
#include "imaging/compose.h"
#include "shell/commands.h"
#include "windows/context.h"

namespace korvo::screenshot {
namespace {

using imaging::Image;
using Pixels = std::uint32_t;

// The pictures that a page can select from: the last capture, or the screen as it is right now.
constexpr std::string_view kFrozenDesktop = "all";
constexpr std::string_view kLiveDesktop = "live";

constexpr std::string_view kCopy = "copy";
constexpr std::string_view kSaveAs = "saveAs";
constexpr std::string_view kPin = "pin";

Json to_json(const std::vector<imaging::QrCode>& codes) {
  Json results = Json::array();
  for (const auto& [bounds, content] : codes) {
    results.push_back({{"x", bounds.x},
                       {"y", bounds.y},
                       {"width", bounds.width},
                       {"height", bounds.height},
                       {"content", content},
                       {"codeType", content.starts_with("http") ? "url" : "text"}});
  }
  return results;
}

// Pages take an empty answer for a failure.
Reply<std::string> empty_on_failure(Reply<std::string> reply) {
  return [reply](Result<std::string> text) { reply(std::move(text).value_or("")); };
}

void log_outcome(std::string_view step, const Result<>& outcome) {
  if (outcome) return log::info("[screenshot_crop_event] {}成功", step);
  log::error("[screenshot_crop_event] {}失败: {}", step, outcome.error());
}

}  // namespace

Region RegionActions::locate(const std::string& monitor_id, PhysicalRect area) const {
  log::info("[crop_image] 正在裁剪图片，区域: x={}, y={}, 宽度={}, 高度={}", area.x, area.y,
            area.width, area.height);
  if (monitor_id == kLiveDesktop) {
    const PhysicalRect desktop = platform::current_layout(context_.display).bounds;
    const PhysicalRect inside = intersection(area.moved_by(desktop.origin()), desktop);
    return {inside.origin(), std::bind_front(capture_live_, inside)};
  }
  // Held from here on, so that a capture taken before the worker starts makes no difference.
  const DesktopCapture capture = screenshot_.current_capture();
  return {capture.origin + area.origin(), [=]() -> Result<Image> {
            if (monitor_id != kFrozenDesktop || !capture.image) {
              return fail("there is no capture of \"{}\"", monitor_id);
            }
            return imaging::crop(*capture.image, area);
          }};
}

// The panel that asks for the live desktop has just drawn the region clear, and the picture must
// not hold what it drew before.
void RegionActions::when_shown_as_is(const std::string& monitor_id, PhysicalRect area,
                                     std::function<void()> then) {
  if (monitor_id != kLiveDesktop) return then();
  const PhysicalPoint desktop = platform::current_layout(context_.display).bounds.origin();
  context_.panels.when_off_screen(area.moved_by(desktop),
                                  [then = std::move(then)](auto) { then(); });
}

void RegionActions::finish(Region region, std::string mask, Order order, Reply<> reply) {
  log::info("[截图][screenshot_crop_event] 截图完成，开始裁剪");
  context_.tasks.run([region, mask = std::move(mask)] { return annotated_crop(region, mask); },
                     [=, this, place = region.place](Result<Image> image) {
                       if (!image) {
                         report(order, fail(image.error()));
                         return reply({});
                       }
                       log::info("[screenshot_crop_event] 裁剪图片完成");
                       deliver(imaging::share(*std::move(image)), place, order, reply);
                     });
}

void RegionActions::deliver(const imaging::Picture& picture, PhysicalPoint place,
                            const Order& order, Reply<> reply) {
  const Reply<> end = [=, this](Result<> outcome) {
    report(order, outcome);
    reply({});
  };
  if (order.action == kCopy) {
    delivery_.copy(picture, Delivery::Target::named(order.auto_save_path), [=](Result<> copied) {
      log_outcome("复制图片到剪贴板", copied);
      end(copied);
    });
  } else if (order.action == kSaveAs) {
    delivery_.save_as(picture, order.file, [=, this](Result<> saved) {
      log_outcome("保存图片", saved);
      delivery_.auto_save(picture, Delivery::Target::named(order.auto_save_path),
                          [=](Result<>) { end(saved); });
    });
  } else if (order.action == kPin) {
    // The pin's page prefers the gallery file, so that must be there first.
    delivery_.auto_save(picture, Delivery::Target::named(order.auto_save_path),
                        [=, this](Result<>) {
                          pins_.pin_screenshot(picture, place, order.auto_save_path.given, end);
                        });
  } else {
    reply({});
  }
}

// The panel is gone by now, so a toast is all that can tell the user of a failure.
void RegionActions::report(const Order& order, const Result<>& outcome) {
  if (outcome) return;
  if (order.action == kCopy) context_.messages.error("复制失败");
  if (order.action == kSaveAs) context_.messages.error("保存失败");
  if (order.action == kPin) context_.messages.error("贴图失败");
}

void RegionActions::add_commands(Commands& commands) {
  commands.async(
      "screenshot_crop_event",
      {"monitorId", "x", "y", "width", "height", "maskData", "actionType", "filePath",
       "autoSavePath"},
      [this](Reply<> reply, std::string monitor_id, Pixels x, Pixels y, Pixels width, Pixels height,
             std::string mask, std::string action, PathInScope file, PathInScope auto_save_path) {
        when_shown_as_is(monitor_id, to_rect(x, y, width, height), [=, this] {
          finish(locate(monitor_id, to_rect(x, y, width, height)), mask,
                 {action, file, auto_save_path}, reply);
        });
      });

  commands.async("crop_image_event", {"monitorId", "x", "y", "width", "height", "maskData"},
                 [this](Reply<std::string> reply, std::string monitor_id, Pixels x, Pixels y,
                        Pixels width, Pixels height, std::string mask) {
                   log::info("[截图][crop_image_event] 开始裁剪图片");
                   const Region region = locate(monitor_id, to_rect(x, y, width, height));
                   context_.tasks.run([=] { return crop_image_event(region, mask); },
                                      empty_on_failure(reply));
                 });

  commands.async("overlay_image_event", {"path", "maskData"},
                 [this](Reply<std::string> reply, PathInScope file, std::string mask) {
                   context_.tasks.run([=] { return overlay_image_event(file, mask); },
                                      empty_on_failure(reply));
                 });

  commands.async("screenshot_qr_code_event", {"monitorId", "x", "y", "width", "height"},
                 [this](Reply<Json> reply, std::string monitor_id, Pixels x, Pixels y, Pixels width,
                        Pixels height) {
                   log::info("[截图][screenshot_qr_code_event] 开始识别二维码");
                   const Region region = locate(monitor_id, to_rect(x, y, width, height));
                   context_.tasks.run(
                       [region] { return recognize_qr_codes(region); },
                       [reply](Result<std::vector<imaging::QrCode>> codes) {
                         reply(Result<Json>(tl::in_place, codes ? to_json(*codes) : Json::array()));
                       });
                 });
}

}  // namespace korvo::screenshot
