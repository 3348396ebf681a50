#pragma once

#include <functional>
#include <memory>

#include "windows/context.h"

class QMenu;
class QSystemTrayIcon;

namespace korvo::tray {

// What the menu asks of other features.
struct Actions {
  std::function<void()> open_main;
  std::function<void()> screenshot;
  std::function<void()> screen_recording;
  std::function<void()> scroll_screenshot;
  std::function<void()> switch_auto_start;
  std::function<void()> choose_wrap;
};

class Tray {
 public:
  Tray(Context& context, Actions actions);
  ~Tray();

  // On a desktop without a tray, the icon appears as soon as there is one.
  void create_tray();

  void add_commands(Commands& commands);

 private:
  void build_menu();

  Context& context_;
  Actions actions_;
  std::unique_ptr<QMenu> menu_;
  std::unique_ptr<QSystemTrayIcon> icon_;
};

}  // namespace korvo::tray
