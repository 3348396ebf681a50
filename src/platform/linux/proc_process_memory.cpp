#include <cstdlib>
#include <fstream>
#include <map>

#include <unistd.h>

#include "base/files.h"
#include "platform/process_memory.h"

namespace korvo::platform {
namespace {

using ByParent = std::multimap<std::int64_t, ProcessMemory>;

ByParent all_processes() {
  ByParent processes;
  for (const Path& folder : list_folder("/proc").value_or(std::vector<Path>{})) {
    ProcessMemory process{.id = std::atoll(folder.filename().c_str())};
    if (process.id == 0) continue;
    std::int64_t parent = 0;
    std::ifstream status(folder / "status");
    for (std::string field, value;
         std::getline(status, field, '\t') && std::getline(status, value);) {
      if (field == "Name:") process.name = value;
      if (field == "PPid:") parent = std::atoll(value.c_str());
      if (field == "VmRSS:") process.resident_bytes = std::atoll(value.c_str()) * 1024;
    }
    processes.emplace(parent, std::move(process));
  }
  return processes;
}

void collect(const ByParent& processes, std::int64_t parent, std::vector<ProcessMemory>& found) {
  for (auto [child, end] = processes.equal_range(parent); child != end; ++child) {
    found.push_back(child->second);
    collect(processes, child->second.id, found);
  }
}

}  // namespace

std::vector<ProcessMemory> descendant_processes() {
  std::vector<ProcessMemory> found;
  collect(all_processes(), getpid(), found);
  return found;
}

}  // namespace korvo::platform
