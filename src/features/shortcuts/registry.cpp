#include "features/shortcuts/registry.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "features/shortcuts/app_shortcuts.h"

namespace korvo::shortcuts {
namespace {

using platform::HotKey;

// Stands for a shortcut that was never set; an empty text is one that the user removed.
constexpr char kNeverSet[] = "first_registry";

}  // namespace

Registry::Registry(Store& store, platform::HotKeys& hot_keys,
                   std::function<void(Shortcut)> on_press)
    : store_(store), hot_keys_(hot_keys), on_press_(std::move(on_press)) {}

void Registry::register_all() {
  unregister_all();
  // The user's choices go first, so that no fallback takes one of them away.
  for (const ShortcutRow& row : kShortcutTable) {
    const std::string stored = store_.text(row.store_key, kNeverSet);
    if (!stored.empty() && stored != kNeverSet) take(row.id, stored);
  }
  for (const ShortcutRow& row : kShortcutTable) {
    std::string combination = store_.text(row.store_key, kNeverSet);
    std::vector<std::string> refused;
    if (!combination.empty() && !held_.contains(row.id)) {
      if (combination != kNeverSet) refused.push_back(combination);
      combination = fall_back(row, refused);
    }
    record(row, combination, std::move(refused));
  }
}

void Registry::unregister(Shortcut id) {
  if (const auto held = held_.extract(id)) hot_keys_.release(held.mapped());
}

void Registry::unregister_all() {
  for (const ShortcutRow& row : kShortcutTable) unregister(row.id);
}

bool Registry::is_available(std::string_view combination) {
  const auto hot_key = HotKey::parse(combination);
  if (!hot_key) return false;
  if (holds(*hot_key)) return true;
  if (!hot_keys_.grab(*hot_key, [] {})) return false;
  hot_keys_.release(*hot_key);
  return true;
}

bool Registry::take(Shortcut id, std::string_view combination) {
  const auto hot_key = HotKey::parse(combination);
  const Result<> grabbed =
      hot_key ? hot_keys_.grab(*hot_key, [this, id] { on_press_(id); }) : fail("not a combination");
  if (!grabbed) {
    log::warn("[快捷键] 注册失败 {}: {}", combination, grabbed.error());
    return false;
  }
  held_[id] = *hot_key;
  return true;
}

std::string Registry::fall_back(const ShortcutRow& row, std::vector<std::string>& refused) {
  for (const std::string_view suggestion : row.suggestions) {
    if (std::ranges::count(refused, suggestion)) continue;
    if (take(row.id, suggestion)) return std::string(suggestion);
    refused.emplace_back(suggestion);
  }
  return {};
}

void Registry::record(const ShortcutRow& row, const std::string& combination,
                      std::vector<std::string> refused) {
  // Once a fallback is stored, the combination it replaced is no longer tried; it stays listed
  // for as long as the other program keeps it.
  for (const Json& earlier : store_.get_store_value(row.conflicts_key, Json::array())) {
    const auto* text = earlier.get_ptr<const std::string*>();
    if (text && !std::ranges::count(refused, *text) && !is_available(*text))
      refused.push_back(*text);
  }
  store_.set_deferred(row.store_key, combination);
  store_.set_deferred(row.conflicts_key, std::move(refused));
  mirror_global_shortcut(store_, row.store_key, combination);
}

bool Registry::holds(const HotKey& hot_key) const {
  return std::ranges::any_of(held_, [&](const auto& held) { return held.second == hot_key; });
}

}  // namespace korvo::shortcuts
