#include "platform/hot_keys.h"

#include <algorithm>
#include <utility>

namespace korvo::platform {
namespace {

using Modifier = std::pair<std::string_view, bool HotKey::*>;

constexpr Modifier kModifiers[] = {
    {"Ctrl", &HotKey::ctrl},
    {"Alt", &HotKey::alt},
    {"Shift", &HotKey::shift},
    {"Super", &HotKey::super},
};

const Modifier* find_modifier(std::string_view name) {
  const auto* found = std::ranges::find(kModifiers, name, &Modifier::first);
  return found == std::end(kModifiers) ? nullptr : found;
}

}  // namespace

std::optional<HotKey> HotKey::parse(std::string_view text) {
  HotKey hot_key;
  for (auto plus = text.find('+'); plus != text.npos; plus = text.find('+')) {
    const Modifier* modifier = find_modifier(text.substr(0, plus));
    if (!modifier) return std::nullopt;
    hot_key.*(modifier->second) = true;
    text.remove_prefix(plus + 1);
  }
  for (const std::string_view prefix : {"Key", "Digit"}) {
    if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
  }
  if (text.empty() || find_modifier(text)) return std::nullopt;
  hot_key.key = text;
  return hot_key;
}

}  // namespace korvo::platform
