#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/path.h"
#include "base/result.h"

namespace korvo::platform {

struct Processor {
  std::string name;
  std::string model_id;
  std::string device_id;
};

struct GraphicsAdapter {
  std::string name;
  std::string driver;
  // 0 when the driver does not say.
  std::uint64_t memory_bytes = 0;
};

// `root` is where the system's descriptions are looked for; tests bring their own.
Result<Processor> first_processor(const Path& root = "/");
Result<std::vector<GraphicsAdapter>> graphics_adapters(const Path& root = "/");

std::uint64_t physical_memory_bytes();

}  // namespace korvo::platform
