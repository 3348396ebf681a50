#pragma once

#include "base/store.h"
#include "base/tasks.h"
#include "platform/display.h"
#include "shell/clipboard.h"
#include "shell/commands.h"
#include "shell/permissions.h"
#include "shell/window_registry.h"

// What every page may ask of the shell. These operations have a dot in their names, which the
// features' commands never do.
namespace korvo {

void add_window_services(Commands& commands, WindowRegistry& windows, platform::Display& display);
void add_event_services(Commands& commands, WindowRegistry& windows);
void add_store_services(Commands& commands, Store& store);
void add_file_services(Commands& commands, Clipboard& clipboard, Tasks& tasks);
// Dialogs, the opener and the log. A file chosen in the save dialog joins the scope.
void add_desktop_services(Commands& commands, WindowRegistry& windows, FileScope& scope);

}  // namespace korvo
