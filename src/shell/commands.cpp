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

Tasks::Job Commands::decode_request(const std::string& name, const Caller& caller,
                                    std::string_view arguments, Reply<Json> reply) const {
  const auto refuse = [&reply](Failure refusal) -> Tasks::Job {
    return [reply, refusal = std::move(refusal)] { reply(refusal); };
  };
  // The page gets our words; the library's go to the log.
  const auto failed = [name](const std::exception& error) {
    log::error("[{}] {}", name, error.what());
    return fail("Command {} failed", name);
  };
  if (!is_permitted(name, caller.minimizes_itself))
    return refuse(fail("Command {} not allowed by ACL", name));
  const auto entry = entries_.find(name);
  if (entry == entries_.end()) return refuse(fail("Command {} not found", name));
  const auto values = parse_json(arguments);
  if (!values) return refuse(fail("invalid args for command `{}`: {}", name, values.error()));

  command_detail::ArgumentReader reader{name, caller, *values, scope_};
  Tasks::Job call;
  try {
    call = entry->second(reader, reply);
  } catch (const std::exception& error) {
    return refuse(failed(error));
  }
  return [call = std::move(call), reply, failed] {
    try {
      call();
    } catch (const std::exception& error) {
      reply(failed(error));
    }
  };
}

void Commands::insert(std::string name, Entry entry) {
  if (!entries_.emplace(name, std::move(entry)).second) {
    throw std::logic_error("two commands are named " + name);
  }
}

}  // namespace korvo
