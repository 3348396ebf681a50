#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "features/update/release.h"
#include "windows/context.h"

namespace korvo::update {

// Finds, offers, downloads and installs newer releases. While "forbidden" is set, for a forced
// release or a download that the user accepted, the other features refuse to work.
class Updater {
 public:
  // A restart waits for as long as `is_busy` says that it would cost the user some work.
  Updater(Context& context, std::function<bool()> is_busy);
  ~Updater();

  // The check at start-up.
  void update_check_task();

  void add_commands(Commands& commands);

 private:
  void run_update_check(Reply<> done);
  void offer(const std::optional<Release>& release);
  void record(Json update_info);

  // Restarts the application when it succeeds, so `on_failure` is the only answer.
  void download_and_install_update(Reply<> on_failure);
  void download_package(Reply<> done);
  void install_update(Reply<> done);
  void give_up(const std::string& error);
  void restart_when_idle();

  bool update_is_downloaded();
  void discard_package();
  void lift_forbidden();

  Context& context_;
  std::function<bool()> is_busy_;
  std::optional<Release> pending_update_;
  // The verified package of `pending_update_`, until it has been installed.
  std::optional<Path> update_file_path_;
  bool checking_ = false;
  // Those who wait for the download and installation under way; empty when there is none.
  std::vector<Reply<>> waiting_;
};

}  // namespace korvo::update
