#include "features/update/offer.h"

#include <nlohmann/json.hpp>

#include "base/log.h"

namespace korvo::update {
namespace {

bool is_known(const Release& release, const Json& stored) {
  return text_member(stored, "version") == release.version;
}

bool is_skipped(const Release& release, const Json& stored) {
  return is_known(release, stored) && flag_member(stored, "skip");
}

bool is_due(const std::string& pop_frequency, Elapsed since_window_closed) {
  if (pop_frequency == "day") return since_window_closed >= std::chrono::days(1);
  if (pop_frequency == "week") return since_window_closed >= std::chrono::weeks(1);
  if (pop_frequency != "time") log::warn("[更新] 未知的弹窗频率: {}", pop_frequency);
  return true;
}

}  // namespace

Json describe(const Release& release, const Json& stored, std::int64_t now_ms) {
  return {
      {"version", release.version},
      {"notes", release.notes},
      {"pub_date", release.pub_date},
      {"type", release.type_name},
      {"pop_frequency", release.pop_frequency},
      {"time", now_ms},
      {"show_dot", !is_known(release, stored) || flag_member(stored, "show_dot", true)},
      {"skip", is_skipped(release, stored)},
  };
}

Offer choose_offer(const Release& release, const Json& stored, Elapsed since_window_closed) {
  if (is_skipped(release, stored)) return Offer::kNone;
  if (release.type() == ReleaseType::kForce) return Offer::kForcedWindow;
  if (release.type() == ReleaseType::kQuietForce) return Offer::kQuietInstall;
  const bool show =
      !is_known(release, stored) || is_due(release.pop_frequency, since_window_closed);
  return show ? Offer::kWindow : Offer::kNone;
}

}  // namespace korvo::update
