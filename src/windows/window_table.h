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

// What the user's close does: the window goes, or hides to be shown again, or leaves the screen
// as a capture panel does.
enum class Closing { kCloses, kHides, kLeaves };

// What follows the death of its page's process. Each tells the user, but a toast.
enum class Recovery {
  kCloses,
  kClosesQuietly,
  kReloads,
  // Once, if it was shown: it may hold the only copy of a recording, which may also be what kills
  // its page.
  kReloadsOnceIfShown,
};

struct Conduct {
  Closing closing = Closing::kCloses;
  Recovery recovery = Recovery::kCloses;
  // Whether a page may open it by its label (`create_window`).
  bool opened_by_pages = false;
  // Whether its page may minimise it through the window services. A window whose style lets it be
  // minimised otherwise does so through its own feature's command.
  bool minimized_by_its_page = false;
  // Whether it gives up height on a low monitor, down to this many logical pixels.
  double shortest = 0;
};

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
  Conduct conduct;
  Renderer renderer;
  // A window whose page is to load first, when it is loading as this one is built: in a shared
  // renderer, pages that load together all paint later.
  std::optional<WindowKind> loads_after;
  Opening opening;
  Placement placement;
};

const WindowRow& window_row(WindowKind kind);
// The row of a window by its label; null for one that is no row's.
const WindowRow* window_row_of(std::string_view label);

// Its size on `monitor`, within the room there for a window that gives up height.
LogicalSize fit_window(const WindowRow& row, LogicalSize size, const platform::Monitor& monitor);

PhysicalRect place_window(const Placement& placement, LogicalSize size,
                          const platform::Monitor& monitor);

}  // namespace korvo
