#include "shell/services/services.h"

namespace korvo {

void add_store_services(Commands& commands, Store& store) {
  commands.sync("store.get", {"key"}, [&](std::string key) {
    return Json{{"exists", store.has(key)}, {"value", store.get_store_value(key, nullptr)}};
  });
  commands.sync("store.set", {"key", "value"}, [&](std::string key, Json value) {
    return store.check_size(key, value).map([&] { store.set_deferred(key, std::move(value)); });
  });
  commands.sync("store.delete", {"key"}, [&](std::string key) { store.erase_deferred(key); });
}

}  // namespace korvo
