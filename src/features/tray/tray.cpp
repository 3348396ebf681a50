#include "features/tray/tray.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

#include "base/identity.h"
#include "base/log.h"
#include "platform/system.h"
#include "shell/commands.h"

namespace korvo::tray {
namespace {

using Action = std::function<void()>;

struct Item {
  // A separator when there is none.
  std::function<const char*()> text;
  Action action;
  // The setting that holds the shortcut shown beside it.
  std::string_view shortcut_key;
};

auto fixed(const char* text) {
  return [text] { return text; };
}

Action unless_forbidden(const Store& store, Action action) {
  return [&store, action = std::move(action)] {
    if (store.flag("forbidden")) return log::info("[托盘] 禁止操作");
    action();
  };
}

std::vector<Item> menu_items(Context& context, const Actions& actions) {
  const Store& store = context.store;
  const auto guarded = [&](Action action) { return unless_forbidden(store, std::move(action)); };
  const auto window = [&](WindowKind kind) -> Action {
    return [&context, kind] { context.windows.create_window(kind); };
  };
  const auto site = [&](const std::string& address) -> Action {
    return [&context, address] {
      if (address.empty() || !platform::open_with_desktop(address))
        context.messages.error("无法打开网页");
    };
  };
  const auto shortcut_text = [&store] {
    return store.flag("show_shortcut_conflict_tip") ? "快捷键设置（存在冲突）" : "快捷键设置";
  };
  const auto auto_start_text = [&store] {
    return store.flag("auto_start", true) ? "开机自启动（已开启）" : "开机自启动（已关闭）";
  };
  return {
      {fixed("主界面"), actions.open_main, "shortcut_open_main"},
      {fixed("截图"), actions.screenshot, "shortcut_screenshot"},
      {fixed("录屏"), actions.screen_recording, "shortcut_recording"},
      {fixed("长截图"), actions.scroll_screenshot},
      {shortcut_text, guarded(window(WindowKind::kShortcut))},
      {auto_start_text, guarded(actions.switch_auto_start)},
      {fixed("带壳截图"), guarded(actions.choose_wrap)},
      {},
      {fixed("Korvo官网"), site(context.deployment.product_site_url)},
      {fixed("VelmarAI"), site(context.deployment.website_url)},
      {fixed("Zintra"), site(context.deployment.other_product_site_url)},
      {},
      {fixed("关于KorvoAI截图"), window(WindowKind::kAbout)},
      {fixed("问题反馈"), window(WindowKind::kFeedback)},
      {fixed("退出"), [&context] { context.lifetime.exit(); }},
  };
}

// Spelt as the settings and the home window spell it; a key sequence would reorder the modifiers.
QString menu_text(const std::string& text, const std::string& combination) {
  QString entry = QString::fromStdString(text);
  if (!combination.empty()) entry += '\t' + QString::fromStdString(combination);
  return entry;
}

}  // namespace

Tray::Tray(Context& context, Actions actions) : context_(context), actions_(std::move(actions)) {}

Tray::~Tray() = default;

void Tray::create_tray() {
  if (context_.store.flag("hide_status_bar_icon"))
    return log::info("托盘图标已设置为隐藏，跳过托盘创建");

  build_menu();
  icon_ = std::make_unique<QSystemTrayIcon>(QApplication::windowIcon());
  icon_->setToolTip(kProductName);
  icon_->setContextMenu(menu_.get());
  QObject::connect(icon_.get(), &QSystemTrayIcon::activated, [this](auto reason) {
    if (reason == QSystemTrayIcon::Trigger) actions_.open_main();
  });
  icon_->show();
}

void Tray::build_menu() {
  menu_ = std::make_unique<QMenu>();
  // It hides before its entry acts, and a capture then waits for it to leave the screen.
  QObject::connect(menu_.get(), &QMenu::aboutToHide,
                   [this] { context_.windows.hidden().note_hidden(); });
  for (const Item& item : menu_items(context_, actions_)) {
    if (!item.text) {
      menu_->addSeparator();
      continue;
    }
    QAction* entry = menu_->addAction(QString(), item.action);
    // Reading the settings whenever the menu opens spares every other feature from telling it.
    const auto refresh = [this, entry, item] {
      entry->setText(menu_text(item.text(), context_.store.text(item.shortcut_key)));
    };
    QObject::connect(menu_.get(), &QMenu::aboutToShow, refresh);
    refresh();
  }
}

void Tray::add_commands(Commands& commands) {
  // Takes effect at the next start.
  commands.sync("toggle_tray_icon", {"hide"}, [this](bool hide) {
    context_.store.set_store_value("hide_status_bar_icon", hide);
    context_.windows.emit_to(WindowKind::kMain, "tray_setting_changed", hide);
  });
}

}  // namespace korvo::tray
