#include "base/files.h"
#include "base/identity.h"
#include "platform/login_item.h"

namespace korvo::platform {
namespace {

// An Exec line is unescaped twice, first as a value and then as a command line.
std::string exec_argument(std::string_view argument) {
  std::string text = "\"";
  for (const char c : argument) {
    switch (c) {
      case '\\':
        text += R"(\\\\)";
        break;
      case '"':
      case '`':
      case '$':
        text += {'\\', '\\', c};
        break;
      case '%':
        text += "%%";
        break;
      case '\n':
        text += "\\n";
        break;
      default:
        text += c;
    }
  }
  return text + '"';
}

class XdgLoginItem final : public LoginItem {
 public:
  explicit XdgLoginItem(Path entry) : entry_(std::move(entry)) {}

  // The desktops' own settings switch an entry off by one of these lines.
  bool is_enabled() const override {
    const auto text = read_file(entry_);
    return text && text->find("\nHidden=true") == text->npos &&
           text->find("\nX-GNOME-Autostart-enabled=false") == text->npos;
  }

  Result<> enable(const Path& program, const std::string& argument) override {
    if (auto made = make_folder(entry_.parent_path()); !made) return made;
    return replace_file(entry_,
                        fmt::format("[Desktop Entry]\n"
                                    "Type=Application\n"
                                    "Name={}\n"
                                    "Exec={} {}\n"
                                    "Terminal=false\n",
                                    kProductName, exec_argument(program.string()), argument),
                        // What starts at login is written by its owner alone.
                        Access::kOthersRead);
  }

  Result<> disable() override { return remove_file(entry_); }

 private:
  Path entry_;
};

}  // namespace

std::unique_ptr<LoginItem> make_login_item(const Path& user_config) {
  return std::make_unique<XdgLoginItem>(user_config / "autostart" /
                                        fmt::format("{}.desktop", kPackageName));
}

}  // namespace korvo::platform
