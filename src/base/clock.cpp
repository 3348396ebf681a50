#include "base/clock.h"

#include <algorithm>
#include <chrono>
#include <mutex>

namespace korvo {

std::int64_t get_current_timestamp_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t unique_timestamp_ms() {
  static std::mutex mutex;
  static std::int64_t last = 0;
  const std::lock_guard lock(mutex);
  return last = std::max(last + 1, get_current_timestamp_ms());
}

}  // namespace korvo
