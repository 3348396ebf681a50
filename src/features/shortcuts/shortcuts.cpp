#include "features/shortcuts/shortcuts.h"

#include "shell/commands.h"

namespace korvo::shortcuts {
namespace {

constexpr std::string_view kConflictTip = "show_shortcut_conflict_tip";

}  // namespace

Shortcuts::Shortcuts(Context& context, std::function<void(Shortcut)> on_press)
    : context_(context),
      hot_keys_(platform::make_hot_keys()),
      registry_(context.store, *hot_keys_, std::move(on_press)) {
  context.windows.on_built(WindowKind::kShortcut, [this](Window&) { settings_opened(); });
  context.windows.on_reopened(WindowKind::kShortcut, [this](Window&) { settings_opened(); });
}

void Shortcuts::register_global_shortcuts() {
  registry_.register_all();
  context_.windows.emit_to(WindowKind::kMain, "sync_setting");
  context_.windows.emit_to(WindowKind::kShortcut, "refresh");
}

void Shortcuts::init_conflict_tip() {
  Store& store = context_.store;
  if (store.get_store_value("shortcut_conflicts", nullptr).empty()) {
    // Absent rather than false, which says that the user has seen the conflict.
    store.erase_deferred(kConflictTip);
  } else {
    store.set_deferred(kConflictTip, store.flag(kConflictTip, true));
  }
}

// The user is looking at the conflict now, and a page that was open reads the rows again.
void Shortcuts::settings_opened() {
  if (context_.store.flag(kConflictTip)) {
    context_.store.set_store_value(kConflictTip, false);
    context_.windows.emit_to(WindowKind::kMain, "sync_setting");
  }
  context_.windows.emit_to(WindowKind::kShortcut, "refresh");
}

void Shortcuts::add_commands(Commands& commands) {
  for (const char* name : {"sync_screenshot_shortcut_event", "sync_recording_shortcut_event",
                           "sync_open_main_shortcut_event", "sync_global_shortcut_event"}) {
    commands.sync(name, {}, [this] { register_global_shortcuts(); });
  }
  for (const ShortcutRow& row : kShortcutTable) {
    commands.sync(std::string(row.unregister_command), {},
                  [this, id = row.id] { registry_.unregister(id); });
  }
  commands.sync("global_shortcut.is_available", {"shortcut"},
                [this](std::string shortcut) { return registry_.is_available(shortcut); });
}

}  // namespace korvo::shortcuts
