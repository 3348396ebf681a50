#pragma once

#include <memory>

#include "base/deployment.h"
#include "base/folders.h"
#include "platform/appearance.h"
#include "shell/window_registry.h"

namespace korvo {

// Keeps the pages supplied with the facts they need before their first paint (`korvo.info`),
// and tells them when the desktop turns light or dark.
class PageInfo {
 public:
  PageInfo(WindowRegistry& windows, const Folders& folders, const Deployment& deployment);

 private:
  const char* theme() const { return appearance_->prefers_dark() ? "dark" : "light"; }
  void publish();

  WindowRegistry& windows_;
  const Folders& folders_;
  const Deployment& deployment_;
  std::unique_ptr<platform::Appearance> appearance_;
};

}  // namespace korvo
