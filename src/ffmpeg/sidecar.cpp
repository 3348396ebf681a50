#include "ffmpeg/sidecar.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "ffmpeg/install.h"

namespace korvo::ffmpeg {
namespace {

constexpr char kInstalledKey[] = "ffmpeg_installed";
constexpr char kReleasePath[] = "/du-rezuvevere-rodizor/ffmpeg-linux_x64.zip";

Result<Path> find_or_install(const Path& folder, const Deployment& deployment,
                             std::stop_token stop) {
  if (auto program = find_ffmpeg(folder)) {
    log::info("[录屏] FFmpeg 已存在，无需重新下载");
    return *program;
  }
  if (deployment.static_host.empty() || deployment.ffmpeg_sha256.empty()) {
    return fail("ffmpeg is not on the search path, and no download is configured");
  }
  log::info("[录屏] 开始下载和安装FFmpeg");
  auto program = install_ffmpeg({deployment.static_host + kReleasePath, deployment.ffmpeg_sha256},
                                folder, std::move(stop));
  if (program) log::info("[录屏] FFmpeg 安装成功");
  return program;
}

}  // namespace

Sidecar::Sidecar(Store& store, Tasks& tasks, const Folders& folders, const Deployment& deployment)
    : store_(store), tasks_(tasks), folders_(folders), deployment_(deployment) {}

void Sidecar::init_sidecar(std::function<void(State)> announce) {
  log::info("[录屏] 初始化录屏功能");
  store_.set_store_value(kInstalledKey, false);
  tasks_.run([folder = folders_.sidecars(), deployment = deployment_,
              stop = tasks_.stop_token()] { return find_or_install(folder, deployment, stop); },
             [this, announce = std::move(announce)](Result<Path> program) {
               settle(std::move(program));
               if (std::exchange(ffmpeg_init_pending_, false)) announce(state_);
               for (const auto& then : std::exchange(waiting_, {})) then();
             });
}

void Sidecar::when_settled(std::function<void()> then) {
  if (state_ == State::kInstalling) return waiting_.push_back(std::move(then));
  then();
}

void Sidecar::settle(Result<Path> program) {
  if (!program) {
    log::error("[录屏] FFmpeg 安装失败: {}", program.error());
    state_ = State::kFailed;
    return;
  }
  path_ = std::move(*program);
  state_ = State::kReady;
  store_.set_store_value(kInstalledKey, true);
}

}  // namespace korvo::ffmpeg
