#pragma once

#include <QByteArray>
#include <memory>
#include <string_view>

#include "base/path.h"
#include "base/result.h"

namespace korvo {

// Main thread only. Pages write through these and never read: the engine's own clipboard access
// is off, so that no page can see what another program copied.
class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // Shares the bytes, however long they are kept.
  virtual Result<> write_png(const QByteArray& png) = 0;
  virtual Result<> write_text(std::string_view text) = 0;

  // As a file manager's "copy" does.
  virtual Result<> write_file(const Path& file) = 0;
};

std::unique_ptr<Clipboard> make_clipboard();

}  // namespace korvo
