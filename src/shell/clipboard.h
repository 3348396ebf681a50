#pragma once

#include <memory>
#include <string_view>

#include "base/path.h"
#include "base/result.h"

namespace korvo {

// Main thread only. Pages write text through the engine.
class Clipboard {
 public:
  virtual ~Clipboard() = default;

  virtual Result<> write_png(std::string_view png) = 0;

  // As a file manager's "copy" does.
  virtual Result<> write_file(const Path& file) = 0;
};

std::unique_ptr<Clipboard> make_clipboard();

}  // namespace korvo
