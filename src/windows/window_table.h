#pragma once

#include <optional>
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

// One window under the row's label, or many, each under the label followed by an id of its own.
enum class Instances { kOne, kMany };

// The pages of the windows that live as long as the application share a renderer process. Every
// other window's page has one of its own, so that its crash takes no other window with it.
enum class Renderer { kShared, kOwn };

struct WindowRow {
  WindowKind kind;
  std::string_view label;
  Instances instances;
  std::string_view route;
  std::string_view title;
  LogicalSize size;
  // Whether the size follows the stored font scale factor.
  bool scaled;
  WindowStyle style;
  Renderer renderer;
  // A window whose page is to load first, when it is loading as this one is built: in a shared
  // renderer, pages that load together all paint later.
  std::optional<WindowKind> loads_after;
  Opening opening;
  Placement placement;
};

const WindowRow& window_row(WindowKind kind);

PhysicalRect place_window(const Placement& placement, LogicalSize size,
                          const platform::Monitor& monitor);

}  // namespace korvo
