#pragma once

#include "base/deployment.h"
#include "base/folders.h"
#include "base/store.h"
#include "base/tasks.h"
#include "platform/display.h"
#include "shell/clipboard.h"
#include "shell/lifetime.h"
#include "shell/memory_files.h"
#include "shell/permissions.h"
#include "shell/window_registry.h"
#include "windows/capture_panel.h"
#include "windows/messages.h"
#include "windows/windows.h"

namespace korvo {

// What the application lends to every feature. All of it outlives the features; `folders`,
// `deployment`, `tasks` and `display` may also be used from workers.
struct Context {
  const Folders& folders;
  const Deployment& deployment;
  Tasks& tasks;
  platform::Display& display;
  Store& store;
  Lifetime& lifetime;
  FileScope& file_scope;
  MemoryFiles& memory_files;
  Clipboard& clipboard;
  WindowRegistry& registry;
  Windows& windows;
  CapturePanels& panels;
  Messages& messages;
};

}  // namespace korvo
