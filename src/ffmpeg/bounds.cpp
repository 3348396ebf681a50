#include "ffmpeg/bounds.h"

#include <algorithm>
#include <cmath>

namespace korvo::ffmpeg {
namespace {

using std::chrono::seconds;

// Starting ffmpeg, opening its input and finishing its output, on a loaded machine.
constexpr seconds kStartAllowance{60};
// Encoding at least this many seconds of video a second: a 4K GIF with pictures laid over it, the
// slowest of our jobs, on a loaded machine.
constexpr double kSlowestEncodingPace = 0.25;
// Reading without decoding goes at least this fast, from a slow disk.
constexpr double kSlowestReadingBytesPerSecond = 4e6;
// Seeking to a picture decodes up to a second of video; a GIF is decoded from its start.
constexpr double kSlowestDecodingPace = 1;
// Every video we write has this many pictures a second, a GIF fewer.
constexpr double kPicturesPerSecond = 30;
// Frames and sound never end together, and a length is rounded: one picture to spare for every
// ten, and a second's more.
constexpr long kPicturesForOneSpare = 10;
constexpr long kPicturesMargin = 30;

seconds at_pace(double amount, double pace) {
  return kStartAllowance + seconds(static_cast<seconds::rep>(std::ceil(amount / pace)));
}

}  // namespace

Bounds bounds_for(Job job, Seconds length, std::uintmax_t file_bytes) {
  const double video_seconds = std::max(0.0, length.count());
  switch (job) {
    case Job::kQuestion:
      break;
    case Job::kReading:
      return {at_pace(static_cast<double>(file_bytes), kSlowestReadingBytesPerSecond), {}};
    case Job::kPicture:
      return {at_pace(video_seconds, kSlowestDecodingPace), 1};
    case Job::kVideo: {
      const long pictures = std::lround(video_seconds * kPicturesPerSecond);
      return {at_pace(video_seconds, kSlowestEncodingPace),
              pictures + pictures / kPicturesForOneSpare + kPicturesMargin};
    }
  }
  return {kStartAllowance, {}};
}

Arguments output_bounds(const Bounds& bounds) {
  if (!bounds.most_pictures) return {};
  return {"-frames:v", std::to_string(*bounds.most_pictures)};
}

}  // namespace korvo::ffmpeg
