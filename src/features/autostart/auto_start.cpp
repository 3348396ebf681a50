#include "features/autostart/auto_start.h"

#include "base/identity.h"
#include "base/log.h"
#include "shell/commands.h"

namespace korvo::autostart {

AutoStart::AutoStart(Context& context)
    : context_(context),
      login_item_(platform::make_login_item(context.folders.config.parent_path())) {}

void AutoStart::init_auto_start() {
  const bool enabled = context_.store.flag("auto_start", true);
  log::info("auto_start: {}", enabled);
  std::ignore = apply(enabled);
}

void AutoStart::switch_auto_start() {
  if (!apply(!login_item_->is_enabled())) context_.messages.error("开机自启动设置失败");
  context_.store.set_store_value("auto_start", login_item_->is_enabled());
  context_.windows.emit_to(WindowKind::kMain, "sync_setting");
}

void AutoStart::add_commands(Commands& commands) {
  commands.sync("switch_auto_start", {}, [this] { switch_auto_start(); });
}

Result<> AutoStart::apply(bool enabled) {
  const Result<> applied =
      enabled ? login_item_->enable(executable_path(), kArgument) : login_item_->disable();
  const char* verb = enabled ? "enable" : "disable";
  if (applied) {
    log::info("Auto start {}d", verb);
  } else {
    log::error("Failed auto start {}: {}", verb, applied.error());
  }
  return applied;
}

}  // namespace korvo::autostart
