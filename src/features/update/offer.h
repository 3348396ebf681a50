#pragma once

#include <chrono>

#include "base/json.h"
#include "features/update/release.h"

// How a newer release is put to the user. `stored` is the "update_info" of the previous check.
namespace korvo::update {

// The new "update_info": the user's answers carry over for as long as the version is the same.
Json describe(const Release& release, const Json& stored, std::int64_t now_ms);

using Elapsed = std::chrono::duration<double, std::milli>;

enum class Offer { kNone, kWindow, kForcedWindow, kQuietInstall };

Offer choose_offer(const Release& release, const Json& stored, Elapsed since_window_closed);

}  // namespace korvo::update
