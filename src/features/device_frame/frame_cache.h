#pragma once

#include <stop_token>
#include <string>

#include "base/path.h"
#include "features/device_frame/models.h"
#include "imaging/image.h"

namespace korvo::device_frame {

// The pictures of devices that a deployment's static host offers, each downloaded once.
struct FrameCache {
  Path folder;
  std::string static_host;
  std::stop_token stop;

  Path file_of(const ModelConfig& model) const { return folder / model.name; }

  // Blocks. Null when nothing is cached and there is no host to ask.
  Result<imaging::SharedImage> fetch(const ModelConfig& model) const;
};

}  // namespace korvo::device_frame
