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

constexpr auto kAtCursor = Placement::On::kCursorMonitor;
constexpr bool kScaled = true;
constexpr bool kFixed = false;

using enum WindowKind;
using enum Opening;

// clang-format off
constexpr WindowRow kWindows[] = {
  {kMain,            kMainWindow,                     "/",                      kProductName,      {400, 740},  kFixed,  kHome,      kHidden},
  {kScreenshotPanel, "screenshot_panel_all",          "/screenshot.html",       "",                {},          kFixed,  kCover,     kHidden},
  {kRecordingPanel,  "screen_recording_panel_all",    "/screenRecording.html",  "",                {},          kFixed,  kCover,     kHidden},
  {kScrollPanel,     "scroll_screenshot_panel_all",   "/scrollScreenshot.html", "",                {},          kFixed,  kCover,     kHidden},
  {kShortcut,        "shortcut_window",               "/shortcut",              "快捷键设置",      {420, 600},  kScaled, kDialog,    kFocused},
  {kAbout,           "about_window",                  "/about",                 "关于KorvoAI截图", {420, 260},  kScaled, kDialog,    kFocused},
  {kSave,            "save_window",                   "/save",                  "保存设置",        {420, 436},  kScaled, kDialog,    kFocused},
  {kMoreSetting,     "more_setting_window",           "/moreSetting",           "更多设置",        {420, 280},  kScaled, kDialog,    kFocused},
  {kFeedback,        "feedback_window",               "/feedback",              "问题反馈",        {420, 516},  kScaled, kDialog,    kFocused, {.raised_by = 100}},
  {kUpdate,          "update_window",                 "/update",                "更新",            {420, 500},  kFixed,  kTopDialog, kFocused, {.raised_by = 150}},
  {kJoinCommunity,   "join_community_window",         "/joinCommunity",         "加入社群",        {340, 366},  kScaled, kDialog,    kFocused},
  {kChooseWrap,      "choose_wrap_window",            "/chooseWrap",            "点击选择模型",    {1096, 604}, kScaled, kTopDialog, kFocused},
  {kPreview,         "preview_window",                "/preview.html",          "预览",            {1280, 720}, kScaled, kViewer,    kHidden},
  {kVideoCrop,       "video_crop_window_",            "/videoCrop.html",        "视频裁剪",        {1280, 720}, kScaled, kDialog,    kFocused, {.on = kAtCursor}},
  {kPin,             "pin_panel_",                    "/pin",                   "",                {},          kFixed,  kFloating,  kShown},
  {kAiDialog,        "ai_dialog_window_",             "/dialog.html",           "",                {420, 240},  kFixed,  kFloating,  kHidden,  {.on = kAtCursor, .grown_height = 440}},
  {kMobileWrap,      "mobile_wrap_window_",           "/mobileWrap",            "",                {},          kFixed,  kFloating,  kShown},
  {kToast,           "toast_window_",                 "/toast",                 "",                {300, 60},   kFixed,  kNotice,    kHidden,  {.on = kAtCursor, .from_top = 100}},
  {kModal,           "modal_window_",                 "/modal",                 "",                {340, 246},  kFixed,  kFloating,  kHidden,  {.on = kAtCursor}},
  {kRecorderBar,     "recorder_bar_panel",            "/recorderBar",           "",                {256, 44},   kFixed,  kFloating,  kShown},
  {kScrollBar,       "scroll_renderbar_panel",        "/scrollRenderBar",       "",                {240, 44},   kFixed,  kFloating,  kShown},
  {kScrollImage,     "scroll_screenshot_image_panel", "/scrollImage",           "",                {200, 200},  kFixed,  kFloating,  kShown},
};
// clang-format on

}  // namespace

const WindowRow& window_row(WindowKind kind) {
  return *std::ranges::find(kWindows, kind, &WindowRow::kind);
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
