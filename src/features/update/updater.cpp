#include "features/update/updater.h"

#include "base/clock.h"
#include "base/download.h"
#include "base/files.h"
#include "base/identity.h"
#include "base/log.h"
#include "features/update/offer.h"
#include "features/update/package.h"
#include "shell/commands.h"

namespace korvo::update {
namespace {

constexpr char kManifestPath[] = "/ai-screenshot-updates/latest.json";
constexpr std::int64_t kMaxPackageBytes = 512 << 20;

// Tells the update window, from the downloading thread, whenever the whole percent changes.
auto progress_reporter(Context& context) {
  return [&context, last = std::int64_t{-1}](std::int64_t received, std::int64_t total) mutable {
    if (total <= 0) return;
    const std::int64_t percent = received * 100 / total;
    if (std::exchange(last, percent) == percent) return;
    context.tasks.post([&context, percent] {
      context.windows.emit_to(WindowKind::kUpdate, "update_progress", percent);
    });
  };
}

}  // namespace

Updater::Updater(Context& context, std::function<bool()> is_busy)
    : context_(context), is_busy_(std::move(is_busy)) {
  context.windows.on_built(WindowKind::kUpdate, [this](Window& window) {
    window.on_closed([this] { lift_forbidden(); });
    // Its close button asks first, and quits instead when the update is forced.
    window.on_close_requested([&window] { window.emit("close_requested"); });
  });
}

Updater::~Updater() {
  discard_package();
}

void Updater::update_check_task() {
  context_.store.set_store_value("forbidden", false);
  run_update_check([](const Result<>& checked) {
    if (!checked) log::error("[更新] 更新检查失败: {}", checked.error());
  });
}

void Updater::add_commands(Commands& commands) {
  commands.async("check_update", {}, [this](Reply<> reply) {
    run_update_check([reply](const Result<>& checked) {
      reply(checked.map_error([](const std::string& error) { return "检查更新失败: " + error; }));
    });
  });
  commands.async("download_and_install_update", {}, [this](Reply<> reply) {
    download_and_install_update([this, reply](const Result<>& failure) {
      // The page shows the failure, unless the user has closed it meanwhile.
      if (!context_.windows.find(WindowKind::kUpdate)) context_.messages.error("更新失败");
      reply(failure);
    });
  });
  commands.async("install_update", {}, [this](Reply<> reply) { install_update(std::move(reply)); });
  commands.sync("update_is_downloaded", {}, [this] { return update_is_downloaded(); });
}

void Updater::run_update_check(Reply<> done) {
  const Deployment& deployment = context_.deployment;
  if (deployment.static_host.empty() || deployment.update_key.empty()) return done({});
  if (checking_ || !waiting_.empty() || context_.store.flag("forbidden")) return done({});

  log::info("[更新] 开始检查更新");
  checking_ = true;
  context_.tasks.run(
      [request = Download{.url = deployment.static_host + kManifestPath,
                          .stop = context_.tasks.stop_token()}] {
        return download(request).and_then([](const std::string& manifest) {
          return find_newer_release(manifest, app_version());
        });
      },
      [this, done](const Result<std::optional<Release>>& found) {
        checking_ = false;
        // A download that began meanwhile keeps the release that it is for.
        if (found && waiting_.empty()) offer(*found);
        done(found.map([](const auto&) {}));
      });
}

void Updater::offer(const std::optional<Release>& release) {
  if (!release || !pending_update_ || release->signature != pending_update_->signature)
    discard_package();
  pending_update_ = release;
  if (!release) return record(nullptr);

  log::info("[更新] 发现新版本: {}", release->version);
  Store& store = context_.store;
  const Json stored = store.get_store_value("update_info", nullptr);
  const std::int64_t now = get_current_timestamp_ms();
  record(describe(*release, stored, now));
  if (update_is_downloaded()) return;

  const Elapsed since_closed(now - store.number("update_window_last_close", 0));
  switch (choose_offer(*release, stored, since_closed)) {
    case Offer::kNone:
      return;
    case Offer::kQuietInstall:
      return download_and_install_update([](const Result<>&) {});
    case Offer::kForcedWindow:
      store.set_store_value("forbidden", true);
      context_.windows.find(WindowKind::kMain)->hide();
      [[fallthrough]];
    case Offer::kWindow:
      return context_.windows.create_window(WindowKind::kUpdate);
  }
}

void Updater::record(Json update_info) {
  context_.store.set_store_value("update_info", std::move(update_info));
  context_.windows.emit_to(WindowKind::kMain, "sync_setting");
}

void Updater::download_and_install_update(Reply<> on_failure) {
  waiting_.push_back(std::move(on_failure));
  if (waiting_.size() > 1) return;
  download_package([this](const Result<>& downloaded) {
    if (!downloaded) return give_up(downloaded.error());
    install_update([this](const Result<>& installed) {
      if (!installed) return give_up(installed.error());
      if (is_busy_() && context_.windows.find(WindowKind::kUpdate))
        context_.messages.success("更新已安装，当前操作结束后重启");
      restart_when_idle();
    });
  });
}

void Updater::download_package(Reply<> done) {
  if (!pending_update_) return done(fail("没有可用的更新"));
  const Download request{.url = pending_update_->url,
                         .max_bytes = kMaxPackageBytes,
                         .on_progress = progress_reporter(context_),
                         .stop = context_.tasks.stop_token()};
  const Path file = context_.folders.temp / "update.package";
  context_.tasks.run(
      [request, file, release = *pending_update_, key = context_.deployment.update_key] {
        return download(request).and_then([&](const std::string& package) {
          return verify_package(package, release, key).and_then([&] {
            return replace_file(file, package);
          });
        });
      },
      [this, file, done](const Result<>& saved) {
        if (!saved) return done(fail("下载更新失败: {}", saved.error()));
        update_file_path_ = file;
        done({});
      });
}

void Updater::install_update(Reply<> done) {
  // Taken for the time of the installation, so that a second one cannot start beside it.
  const auto file = std::exchange(update_file_path_, std::nullopt);
  if (!file || !pending_update_) return done(fail("没有找到下载的更新文件"));
  const Installation installation{.release = *pending_update_,
                                  .public_key = context_.deployment.update_key,
                                  .executable = executable_path(),
                                  .work_folder = context_.folders.temp / "update"};
  context_.tasks.run(
      [file, installation]() -> Result<> {
        const auto package = read_file(*file);
        if (!package) return fail("读取临时文件失败: {}", package.error());
        const Result<> installed = install_package(*package, installation);
        return installed ? installed : fail("安装更新失败: {}", installed.error());
      },
      [this, file, done](const Result<>& installed) {
        update_file_path_ = file;
        if (installed) {
          log::info("[更新] 更新已安装");
          discard_package();
          record(nullptr);
        }
        done(installed);
      });
}

void Updater::give_up(const std::string& error) {
  log::error("[更新] 下载并安装更新失败: {}", error);
  lift_forbidden();
  for (const Reply<>& on_failure : std::exchange(waiting_, {})) on_failure(fail(error));
}

void Updater::restart_when_idle() {
  if (!is_busy_()) return context_.lifetime.restart();
  context_.tasks.after(std::chrono::seconds(2), [this] { restart_when_idle(); });
}

bool Updater::update_is_downloaded() {
  if (update_file_path_ && !is_file(*update_file_path_)) {
    log::warn("[更新] 下载的更新文件不存在，可能被删除了");
    update_file_path_.reset();
  }
  return update_file_path_.has_value();
}

void Updater::discard_package() {
  const auto file = std::exchange(update_file_path_, std::nullopt);
  if (const auto removed = file ? remove_file(*file) : Result<>(); !removed) {
    log::warn("[更新] 删除临时文件失败: {}", removed.error());
  }
}

void Updater::lift_forbidden() {
  if (pending_update_ && pending_update_->type() == ReleaseType::kForce) return;
  context_.store.set_store_value("forbidden", false);
}

}  // namespace korvo::update
