#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/result.h"

namespace korvo::platform {

inline constexpr int kSoundRate = 44100;
inline constexpr int kSoundChannels = 2;

struct Microphone {
  // What the capture arguments call it.
  std::string id;
  // What the user calls it.
  std::string name;
  bool is_default = false;
};

struct SoundPacket {
  // When its first sample was played.
  std::chrono::system_clock::time_point played_at;
  // Left and right, interleaved, at `kSoundRate`.
  std::vector<float> samples;
};

// What the default output device plays. For one thread at a time.
class SystemSoundStream {
 public:
  virtual ~SystemSoundStream() = default;

  // The next packet, without samples when none came within `limit`. An error is final.
  virtual Result<SoundPacket> read(std::chrono::milliseconds limit) = 0;
};

// The sound server. Calls block, may come from any thread, and fail when there is no server.
class Sound {
 public:
  virtual ~Sound() = default;

  virtual Result<std::vector<Microphone>> microphones() const = 0;
  virtual Result<std::unique_ptr<SystemSoundStream>> open_system_sound() const = 0;
};

std::unique_ptr<Sound> make_sound();

}  // namespace korvo::platform
