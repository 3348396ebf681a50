#pragma once

#include "base/path.h"
#include "base/result.h"

namespace korvo {

// Where the application keeps things. Only `data` and `temp` are sure to exist.
struct Folders {
  Path data;
  Path config;
  Path documents;
  // Private to the user, because it holds pictures of the screen.
  Path temp;

  // Finds the current user's folders.
  static Result<Folders> locate();

  Path logs() const { return data / "logs"; }
  Path screenshots() const { return data / "Screenshots"; }
  Path thumbnails() const { return data / "Thumbnails"; }
  Path previews() const { return data / "Previews"; }
  Path pins() const { return data / "Pins"; }
  Path recordings() const { return data / "ScreenRecordings"; }
  Path scroll_screenshot() const { return data / "ScrollScreenshot"; }
  Path wrappers() const { return data / "Wrappers"; }
  Path assets() const { return data / "Assets"; }
  Path sidecars() const { return data / "Sidecars"; }
};

}  // namespace korvo
