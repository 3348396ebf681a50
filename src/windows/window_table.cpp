#include "windows/window_table.h"

#include <algorithm>

#include "base/identity.h"
#include "shell/permissions.h"

namespace korvo {
namespace {

constexpr WindowStyle kHome{.minimizable = true};
constexpr WindowStyle kDialog{};
constexpr WindowStyle kTopDialog{.always_on_top = true};
constexpr WindowStyle kViewer{.resizable = true, .minimizable = true};
constexpr WindowStyle kCover{.always_on_top = true, .skip_taskbar = true, .covers_desktop = true};
constexpr WindowStyle kFloating{.always_on_top = true, .skip_taskbar = true};
constexpr WindowStyle kNotice{.always_on_top = true, .skip_taskbar = true, .takes_focus = false};

constexpr Conduct kPlain{};
constexpr Conduct kHomeWindow{.closing = Closing::kHides,
                              .recovery = Recovery::kReloads,
                              .minimized_by_its_page = true,
                              .shortest = 600};
constexpr Conduct kPanel{.closing = Closing::kLeaves, .recovery = Recovery::kReloads};
constexpr Conduct kSetting{.opened_by_pages = true};
constexpr Conduct kEditor{.recovery = Recovery::kReloadsOnceIfShown};
constexpr Conduct kMessage{.recovery = Recovery::kClosesQuietly};

constexpr auto kAtCursor = Placement::On::kCursorMonitor;
constexpr bool kScaled = true;
constexpr bool kFixed = false;
constexpr std::optional<WindowKind> kAtOnce;

using enum WindowKind;
using enum Opening;
using enum Instances;
using enum Renderer;

// clang-format off
constexpr WindowRow kWindows[] = {
  {kMain,            kMainWindow,                     kOne,  "/",                      kProductName,      {400, 740},  kFixed,  kHome,      kHomeWindow, kShared, kAtOnce, kHidden},
  // The home page paints first; the panels wait hidden anyway.
  {kScreenshotPanel, "screenshot_panel_all",          kOne,  "/screenshot.html",       "",                {},          kFixed,  kCover,     kPanel,      kShared, kMain,   kHidden},
  {kRecordingPanel,  "screen_recording_panel_all",    kOne,  "/screenRecording.html",  "",                {},          kFixed,  kCover,     kPanel,      kShared, kMain,   kHidden},
  {kScrollPanel,     "scroll_screenshot_panel_all",   kOne,  "/scrollScreenshot.html", "",                {},          kFixed,  kCover,     kPanel,      kShared, kMain,   kHidden},
  {kShortcut,        "shortcut_window",               kOne,  "/shortcut",              "快捷键设置",      {420, 600},  kScaled, kDialog,    kSetting,    kOwn,    kAtOnce, kFocused},
  {kAbout,           "about_window",                  kOne,  "/about",                 "关于KorvoAI截图", {420, 260},  kScaled, kDialog,    kSetting,    kOwn,    kAtOnce, kFocused},
  {kSave,            "save_window",                   kOne,  "/save",                  "保存设置",        {420, 436},  kScaled, kDialog,    kSetting,    kOwn,    kAtOnce, kFocused},
  {kMoreSetting,     "more_setting_window",           kOne,  "/moreSetting",           "更多设置",        {420, 280},  kScaled, kDialog,    kSetting,    kOwn,    kAtOnce, kFocused},
  {kFeedback,        "feedback_window",               kOne,  "/feedback",              "问题反馈",        {420, 516},  kScaled, kDialog,    kSetting,    kOwn,    kAtOnce, kFocused, {.raised_by = 100}},
  {kUpdate,          "update_window",                 kOne,  "/update",                "更新",            {420, 500},  kFixed,  kTopDialog, kSetting,    kOwn,    kAtOnce, kFocused, {.raised_by = 150}},
  {kJoinCommunity,   "join_community_window",         kOne,  "/joinCommunity",         "加入社群",        {340, 366},  kScaled, kDialog,    kSetting,    kOwn,    kAtOnce, kFocused},
  {kChooseWrap,      "choose_wrap_window",            kOne,  "/chooseWrap",            "点击选择模型",    {1096, 604}, kScaled, kTopDialog, kPlain,      kOwn,    kAtOnce, kFocused},
  {kPreview,         "preview_window",                kOne,  "/preview.html",          "预览",            {1280, 720}, kScaled, kViewer,    kPlain,      kOwn,    kAtOnce, kHidden},
  {kVideoCrop,       "video_crop_window_",            kMany, "/videoCrop.html",        "视频裁剪",        {1280, 720}, kScaled, kDialog,    kEditor,     kOwn,    kAtOnce, kFocused, {.on = kAtCursor}},
  {kPin,             "pin_panel_",                    kMany, "/pin",                   "",                {},          kFixed,  kFloating,  kPlain,      kOwn,    kAtOnce, kShown},
  {kAiDialog,        "ai_dialog_window_",             kMany, "/dialog.html",           "",                {420, 240},  kFixed,  kFloating,  kPlain,      kOwn,    kAtOnce, kHidden,  {.on = kAtCursor, .grown_height = 440}},
  {kMobileWrap,      "mobile_wrap_window_",           kMany, "/mobileWrap",            "",                {},          kFixed,  kFloating,  kPlain,      kOwn,    kAtOnce, kShown},
  {kToast,           "toast_window_",                 kMany, "/toast",                 "",                {300, 60},   kFixed,  kNotice,    kMessage,    kOwn,    kAtOnce, kHidden,  {.on = kAtCursor, .from_top = 100}},
  {kModal,           "modal_window_",                 kMany, "/modal",                 "",                {340, 246},  kFixed,  kFloating,  kPlain,      kOwn,    kAtOnce, kHidden,  {.on = kAtCursor}},
  {kRecorderBar,     "recorder_bar_panel",            kOne,  "/recorderBar",           "",                {256, 44},   kFixed,  kFloating,  kPlain,      kOwn,    kAtOnce, kShown},
  {kScrollBar,       "scroll_renderbar_panel",        kOne,  "/scrollRenderBar",       "",                {240, 44},   kFixed,  kFloating,  kPlain,      kOwn,    kAtOnce, kShown},
  {kScrollImage,     "scroll_screenshot_image_panel", kOne,  "/scrollImage",           "",                {200, 200},  kFixed,  kFloating,  kPlain,      kOwn,    kAtOnce, kShown},
};
// clang-format on

}  // namespace

const WindowRow& window_row(WindowKind kind) {
  return *std::ranges::find(kWindows, kind, &WindowRow::kind);
}

const WindowRow* window_row_of(std::string_view label) {
  const auto names = [label](const WindowRow& row) {
    return row.instances == Instances::kOne ? label == row.label : label.starts_with(row.label);
  };
  const auto found = std::ranges::find_if(kWindows, names);
  return found != std::end(kWindows) ? &*found : nullptr;
}

LogicalSize fit_window(const WindowRow& row, LogicalSize size, const platform::Monitor& monitor) {
  if (row.conduct.shortest <= 0) return size;
  const double room = monitor.bounds.height / monitor.scale_factor;
  return {size.width, std::min(size.height, std::max(room, row.conduct.shortest))};
}

PhysicalRect place_window(const Placement& placement, LogicalSize size,
                          const platform::Monitor& monitor) {
  const double scale = monitor.scale_factor;
  const LogicalSize grown{size.width, std::max(size.height, placement.grown_height)};
  PhysicalPoint corner = centered_in(monitor.bounds, to_physical(grown, scale)).origin();
  corner.y -= placement.raised_by;
  if (placement.from_top > 0) corner.y = monitor.bounds.y + to_physical(placement.from_top, scale);
  // On a low monitor the title bar, the only handle to move the window by, must stay in reach.
  corner.y = std::max(corner.y, monitor.bounds.y);
  return PhysicalRect::at(corner, to_physical(size, scale));
}

}  // namespace korvo
