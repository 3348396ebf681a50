#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvo::platform {

struct ProcessMemory {
  std::int64_t id = 0;
  std::string name;
  std::int64_t resident_bytes = 0;
};

// The processes that descend from this one. Blocks for some milliseconds.
std::vector<ProcessMemory> descendant_processes();

}  // namespace korvo::platform
