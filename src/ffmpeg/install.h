#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "base/path.h"
#include "base/result.h"

// Getting hold of a working ffmpeg. Everything here blocks.
namespace korvo::ffmpeg {

// A zip archive with one top folder that holds "bin/ffmpeg".
struct Release {
  std::string url;
  std::string sha256;
};

bool is_ffmpeg_available(const Path& ffmpeg);

// Our own copy in `sidecar_folder`, else the system's; only one that runs counts.
std::optional<Path> find_ffmpeg(const Path& sidecar_folder);

// Downloads the release into `sidecar_folder` and answers the program's path.
Result<Path> install_ffmpeg(const Release& release, const Path& sidecar_folder,
                            std::stop_token stop);

}  // namespace korvo::ffmpeg
