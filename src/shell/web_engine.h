#pragma once

#include <memory>
#include <utility>

#include "shell/asset_table.h"
#include "shell/memory_files.h"
#include "shell/page_policy.h"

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
  // For the pages' load policies; before the first page loads.
  void set_service_origins(ServiceOrigins origins) { service_origins_ = std::move(origins); }

  // Runs the event loop and returns the exit code.
  int run();

 private:
  int argument_count_ = 1;
  char* arguments_[2];
  MemoryFiles memory_files_;
  ServiceOrigins service_origins_;
  std::unique_ptr<QApplication> application_;
  std::unique_ptr<QWebEngineProfile> profile_;
};

}  // namespace korvo
