#pragma once

#include <cstdint>

namespace korvo {

// Milliseconds since 1970.
std::int64_t get_current_timestamp_ms();

// The same, but never twice the same value in this process: for naming windows and files.
std::int64_t unique_timestamp_ms();

}  // namespace korvo
