#include "shell/commands.h"

#include <stdexcept>

#include "base/log.h"
#include "shell/permissions.h"

namespace korvo {

const Json* command_detail::ArgumentReader::find(const char* key, bool required) {
  if (!error.empty()) return nullptr;
  if (arguments.contains(key)) return &arguments[key];
  if (required) reject(key, fmt::format("command {} missing required key {}", command, key));
  return nullptr;
}

void command_detail::ArgumentReader::reject(const char* key, std::string_view detail) {
  error = fmt::format("invalid args `{}` for command `{}`: {}", key, command, detail);
}

void Commands::invoke_handler(const std::string& name, const Caller& caller, const Json& arguments,
                              const Reply<Json>& reply) const {
  if (!is_permitted(name, caller.label)) return reply(fail("Command {} not allowed by ACL", name));
  const auto entry = entries_.find(name);
  if (entry == entries_.end()) return reply(fail("Command {} not found", name));

  command_detail::ArgumentReader reader{name, caller, arguments};
  try {
    entry->second(reader, reply);
  } catch (const std::exception& error) {
    // The page gets our words; the library's go to the log.
    log::error("[{}] {}", name, error.what());
    reply(fail("Command {} failed", name));
  }
}

void Commands::insert(std::string name, Entry entry) {
  if (!entries_.emplace(name, std::move(entry)).second) {
    throw std::logic_error("two commands are named " + name);
  }
}

}  // namespace korvo
