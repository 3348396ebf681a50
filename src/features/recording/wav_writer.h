#pragma once

#include <cstdint>
#include <fstream>
#include <span>

#include "base/path.h"
#include "base/result.h"

namespace korvo::recording {

// Streams the sound server's samples (stereo, 32-bit float) into a WAV file.
class WavWriter {
 public:
  static Result<WavWriter> create(const Path& file);
  // Whether a file that was written, or left by a kill before its sizes were filled in, holds a
  // sample: readers take sizes of 0 to mean "up to the end".
  static bool has_samples(const Path& file);

  std::int64_t frames() const;

  // What a failed write left of the samples is written over by the next one.
  Result<> append(std::span<const float> samples);
  Result<> append_silence(std::int64_t frames);
  // Fills in the header's sizes, which are 0 until then.
  Result<> close();

 private:
  WavWriter() = default;

  Result<> check_room(std::int64_t bytes) const;
  Result<> stream_state() const;

  Path path_;
  // Unbuffered, so that the sizes count exactly what reached the file.
  std::ofstream file_;
  std::uint32_t data_bytes_ = 0;
};

}  // namespace korvo::recording
