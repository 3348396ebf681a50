#pragma once

#include <functional>
#include <vector>

#include "base/deployment.h"
#include "base/folders.h"
#include "base/store.h"
#include "base/tasks.h"

namespace korvo::ffmpeg {

inline constexpr char kInstallFailedMessage[] = "录屏组件安装失败，请安装 FFmpeg 后重启应用";

// The ffmpeg program of this run: found or installed in the background at start-up. Main thread.
class Sidecar {
 public:
  enum class State { kInstalling, kReady, kFailed };

  Sidecar(Store& store, Tasks& tasks, const Folders& folders, const Deployment& deployment);

  // `announce` tells the outcome to a user who was turned away meanwhile, and only to such a one.
  void init_sidecar(std::function<void(State)> announce);

  State state() const { return state_; }
  // Empty until the state is ready.
  const Path& path() const { return path_; }

  // To be called on turning the user away while the state is installing.
  void announce_when_ready() { ffmpeg_init_pending_ = true; }

  // Runs `then` once the state is ready or failed: at once, if it already is.
  void when_settled(std::function<void()> then);

 private:
  void settle(Result<Path> program);

  Store& store_;
  Tasks& tasks_;
  const Folders& folders_;
  const Deployment& deployment_;
  State state_ = State::kInstalling;
  Path path_;
  bool ffmpeg_init_pending_ = false;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace korvo::ffmpeg
