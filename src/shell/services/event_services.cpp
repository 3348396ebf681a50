#include "shell/page.h"
#include "shell/services/services.h"

namespace korvo {

void add_event_services(Commands& commands, WindowRegistry& windows) {
  commands.sync("event.listen", {"event", "anyTarget"},
                [&](Caller caller, std::string event, bool any_target) {
                  if (Window* window = windows.find(caller.label))
                    window->page().listen(event, any_target);
                });
  commands.sync("event.unlisten", {"event", "anyTarget"},
                [&](Caller caller, std::string event, bool any_target) {
                  if (Window* window = windows.find(caller.label))
                    window->page().unlisten(event, any_target);
                });
  commands.sync("event.emit", {"event", "payload", "target"},
                [&](Caller caller, std::string event, std::optional<Json> payload,
                    std::optional<std::string> target) {
                  if (Window* window = windows.find(caller.label))
                    windows.emit_from(*window, event, payload.value_or(Json()), target);
                });
}

}  // namespace korvo
