#pragma once

#include <vector>

#include "base/folders.h"
#include "base/tasks.h"
#include "platform/process_memory.h"

namespace korvo::diagnostics {

// From now on notes in "memory_monitor.log" what the web engine and ffmpeg use.
void start_memory_monitoring(Tasks& tasks, const Folders& folders);

// Appends a line if there is any process, after cutting a log that has grown large.
Result<> log_memory(const Path& file, const std::vector<platform::ProcessMemory>& processes);

}  // namespace korvo::diagnostics
