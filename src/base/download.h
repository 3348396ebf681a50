#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

#include "base/result.h"

namespace korvo {

struct Download {
  std::string url;
  std::int64_t max_bytes = 16 << 20;
  // How long the server may stay silent.
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
  // Called on the downloading thread; `total` is -1 when the server announced no length.
  std::function<void(std::int64_t received, std::int64_t total)> on_progress;
  std::stop_token stop;
};

// Blocks, so it belongs on a worker. Only a complete answer with a status of 2xx succeeds, and
// only secure addresses are asked, also after a redirection.
Result<std::string> download(const Download& request);

}  // namespace korvo
