#pragma once

#include <memory>

#include "shell/asset_table.h"
#include "shell/memory_files.h"

class QApplication;
class QWebEngineProfile;

namespace korvo {

// The toolkit and the web engine, set up so that the executable needs no flags or environment.
// There is one, and it outlives every window.
class WebEngine {
 public:
  WebEngine(const char* program, AssetTable pages);
  ~WebEngine();

  QWebEngineProfile& profile() { return *profile_; }
  MemoryFiles& memory_files() { return memory_files_; }

  // Runs the event loop and returns the exit code.
  int run();

 private:
  int argument_count_ = 1;
  char* arguments_[2];
  MemoryFiles memory_files_;
  std::unique_ptr<QApplication> application_;
  std::unique_ptr<QWebEngineProfile> profile_;
};

}  // namespace korvo
