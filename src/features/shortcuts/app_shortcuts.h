#pragma once

#include <string_view>

#include "base/store.h"

// "appShortcuts" lists every key in use: those of the editor's tools, which the pages match
// themselves, and a copy of each global shortcut.
namespace korvo::shortcuts {

// Gives the tools that have no entry yet their default key.
void init_app_shortcuts(Store& store);

void mirror_global_shortcut(Store& store, std::string_view store_key, std::string_view combination);

}  // namespace korvo::shortcuts
