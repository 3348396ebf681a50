#include "app/application.h"

#include "app/app_state.h"
#include "base/files.h"
#include "base/log.h"
#include "shell/schemes.h"
#include "shell/services/services.h"

namespace korvo {

Application::Application(WebEngine& engine, platform::Display& display, const Folders& folders)
    : deployment_(Deployment::load(folders.config / "deployment.json")),
      store_(folders.data / "store.json"),
      clipboard_(make_clipboard()),
      file_handler_(
          install_file_handler(engine.profile(), engine.memory_files(), file_scope_, tasks_)),
      commands_(file_scope_),
      registry_(engine.profile(), commands_, display, tasks_),
      page_info_(registry_, folders, deployment_),
      windows_(registry_, display, store_),
      panels_(windows_, store_, tasks_),
      messages_(make_messages(windows_, registry_)),
      context_{folders,     deployment_,           tasks_,      display,   store_,   lifetime_,
               file_scope_, engine.memory_files(), *clipboard_, registry_, windows_, panels_,
               *messages_},
      state_(std::make_unique<AppState>(context_)) {
  engine.set_service_origins(service_origins(deployment_));
  file_scope_.allow_folder_in_fs_scope(folders.data);
  file_scope_.allow_folder_in_fs_scope(folders.temp);
  registry_.set_close_policy([this](Window& window) { return may_close(window); });
  registry_.on_page_crashed([this](Window& window) { recover_from_crash(window); });
  add_commands();
}

Application::~Application() {
  state_->shut_down();
  tasks_.shut_down();
}

void Application::setup_app(bool started_at_login) {
  remove_unfinished_writes();
  windows_.build(WindowKind::kMain);
  store_.set_store_value("system_font_scale_factor", 1.0);
  setup_fullscreen_panels();
  state_->set_up_before_main_window();
  setup_main_window_visibility(started_at_login);
  state_->set_up_after_main_window();
}

void Application::add_commands() {
  add_window_services(commands_, registry_, context_.display);
  add_event_services(commands_, registry_);
  add_store_services(commands_, store_);
  add_file_services(commands_, *clipboard_, tasks_);
  add_desktop_services(commands_, registry_, file_scope_);
  commands_.sync("window.report_failure", {}, [this](Caller caller) {
    if (Window* window = registry_.find(caller.label)) recover_from_crash(*window);
  });
  lifetime_.add_commands(commands_);
  windows_.add_commands(commands_);
  panels_.add_commands(commands_, registry_);
  messages_->add_commands(commands_);
  state_->add_commands(commands_);
}

// A write that a kill cut short leaves its hidden file beside the one it was to replace; the single
// instance means that nothing is writing now.
void Application::remove_unfinished_writes() const {
  const Folders& folders = context_.folders;
  for (const Path& folder :
       {folders.data, folders.screenshots(), folders.thumbnails(), folders.recordings(),
        Path(store_.text("custom_screenshots_path")), Path(store_.text("manual_save_path"))}) {
    if (folder.is_absolute()) remove_pending_files(folder);
  }
}

void Application::setup_fullscreen_panels() {
  const auto layout = platform::get_all_monitors(context_.display, /*from_setup=*/true);
  for (CapturePanel* panel : panels_.all()) panel->build(layout);
  const auto [x, y, width, height] = layout.bounds;
  log::info("创建全屏窗口x: {}, y: {}, width: {}, height: {}", x, y, width, height);
  store_.set_store_value("screen_ids", layout.monitor_ids());
}

void Application::setup_main_window_visibility(bool started_at_login) {
  log::info("[Setup] 本次由开机自启启动: {}", started_at_login);
  if (started_at_login) return;
  Window& main_window = *windows_.find(WindowKind::kMain);
  main_window.show();
  main_window.focus();
}

bool Application::may_close(Window& window) {
  const WindowRow* row = window_row_of(window.label());
  switch (row ? row->conduct.closing : Closing::kCloses) {
    case Closing::kCloses:
      return true;
    case Closing::kHides:
      window.hide();
      return false;
    case Closing::kLeaves:
      panels_.of(window)->hide_fullscreen_panel();
      return false;
  }
  return true;
}

void Application::recover_from_crash(Window& window) {
  const WindowRow* row = window_row_of(window.label());
  const Recovery recovery = row ? row->conduct.recovery : Recovery::kCloses;
  if (window.is_visible() && recovery != Recovery::kClosesQuietly)
    messages_->error("窗口意外退出，请重试");

  const bool reloads = recovery == Recovery::kReloads ||
                       (recovery == Recovery::kReloadsOnceIfShown && window.is_visible() &&
                        reloaded_editors_.insert(window.label()).second);
  if (!reloads) return window.close();
  if (CapturePanel* panel = panels_.of(window)) return panel->reload();
  window.reload();
}

}  // namespace korvo
