#include <algorithm>
#include <array>

#include "base/log.h"
#include "platform/system.h"
#include "shell/dialogs.h"
#include "shell/services/services.h"

namespace korvo {
namespace {

constexpr std::size_t kMaxMessageBytes = 4096;
constexpr std::size_t kMaxLabelBytes = 256;

}  // namespace

template <>
struct Decoder<FileFilter> {
  static Result<FileFilter> decode(const Json& value) {
    return decode_field<std::vector<std::string>>(value, "extensions").map([&](auto extensions) {
      return FileFilter{text_member(value, "name"), std::move(extensions)};
    });
  }
};

void add_desktop_services(Commands& commands, WindowRegistry& windows, FileScope& scope) {
  using Text = std::optional<std::string>;

  commands.async("dialog.save", {"defaultPath", "title", "filters"},
                 [&](Reply<Json> reply, Caller caller, Path default_path, Text title,
                     std::optional<std::vector<FileFilter>> filters) {
                   const SaveDialog request{title.value_or(""), default_path,
                                            filters.value_or(std::vector<FileFilter>())};
                   choose_save_path(windows.find(caller.label), request,
                                    [reply, &scope](std::optional<Path> path) {
                                      if (path) scope.allow_chosen_path(*path);
                                      reply(path ? Json(path->string()) : Json());
                                    });
                 });

  commands.async("dialog.ask", {"message", "title", "kind", "okLabel", "cancelLabel"},
                 [&](Reply<bool> reply, Caller caller, std::string message, Text title, Text kind,
                     Text ok_label, Text cancel_label) {
                   // The toolkit lays out a long text on the main thread, for seconds.
                   const bool too_long =
                       message.size() > kMaxMessageBytes ||
                       std::ranges::any_of(std::array{&title, &ok_label, &cancel_label},
                                           [](const Text* text) {
                                             return text->value_or("").size() > kMaxLabelBytes;
                                           });
                   if (too_long) return reply(fail("The question is too long to ask"));
                   ask(windows.find(caller.label),
                       {title.value_or(""), message, kind == "warning", ok_label.value_or(""),
                        cancel_label.value_or("")},
                       reply);
                 });

  commands.sync("opener.open_url", {"url"}, [](std::string url) -> Result<> {
    if (!is_openable(url)) return fail("Not allowed to open url {}", url);
    return platform::open_with_desktop(url);
  });

  commands.sync("log.write", {"level", "message"}, [](std::string level, std::string message) {
    using enum log::Level;
    log::write(level == "error" ? kError : level == "warn" ? kWarn : kInfo, message);
  });
}

}  // namespace korvo
