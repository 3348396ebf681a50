#pragma once

#include <string>
#include <vector>

#include "base/result.h"

namespace korvo::platform {

// The name by which pages, reports and update manifests know this system.
std::string platform_name();

// What the toolkit calls the window system that `Display` talks to.
std::string toolkit_plugin();

bool is_superuser();
bool has_graphics_processor();

// Makes the memory of a freed picture go back to the system, in this process and in those it
// starts after.
void return_large_blocks_at_once();

// Gives back the pages of freed memory, also those in holes between blocks still in use.
void return_free_memory();

// Makes a write to a closed pipe an error instead of the end of the process.
void survive_broken_pipes();

// Hands a file, a folder or an address to the program that the user chose for it.
Result<> open_with_desktop(const std::string& target);

// Turns this process into another program. Returns only when that fails.
Result<> replace_process(const std::string& program, std::vector<std::string> arguments);

}  // namespace korvo::platform
