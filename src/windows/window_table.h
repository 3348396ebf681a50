#pragma once

#include <string_view>

#include "base/geometry.h"
#include "platform/display.h"
#include "shell/window.h"

namespace korvo {

enum class WindowKind {
  kMain,
  kScreenshotPanel,
  kRecordingPanel,
  kScrollPanel,
  kShortcut,
  kAbout,
  kSave,
  kMoreSetting,
  kFeedback,
  kUpdate,
  kJoinCommunity,
  kChooseWrap,
  kPreview,
  kVideoCrop,
  kPin,
  kAiDialog,
  kMobileWrap,
  kToast,
  kModal,
  kRecorderBar,
  kScrollBar,
  kScrollImage,
};

// Where a window opens, unless its builder says otherwise. Always centred from left to right.
struct Placement {
  enum class On { kPrimaryMonitor, kCursorMonitor } on = On::kPrimaryMonitor;
  // Physical pixels above the middle.
  int raised_by = 0;
  // Centred as if it were this many logical pixels high, when the page will grow to that.
  double grown_height = 0;
  // Logical pixels below the monitor's top, instead of centred.
  double from_top = 0;
};

enum class Opening { kHidden, kShown, kFocused };

struct WindowRow {
  WindowKind kind;
  // One that ends in '_' is the prefix of many windows' labels.
  std::string_view label;
  std::string_view route;
  std::string_view title;
  LogicalSize size;
  // Whether the size follows the stored font scale factor.
  bool scaled;
  WindowStyle style;
  Opening opening;
  Placement placement;
};

const WindowRow& window_row(WindowKind kind);

PhysicalRect place_window(const Placement& placement, LogicalSize size,
                          const platform::Monitor& monitor);

}  // namespace korvo
