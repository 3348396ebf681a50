#pragma once

#include <chrono>
#include <optional>

#include "ffmpeg/arguments.h"

namespace korvo::recording {

using ffmpeg::Seconds;

// The capture devices stamp frames and sound with the wall clock, so that is how the user's
// commands, the picture and the system sound are lined up.
using Clock = std::chrono::system_clock;
using Moment = Clock::time_point;

inline constexpr int kFrameRate = 30;

// How often a capturing ffmpeg reports how far it has come. A pause or a stop waits for the
// encoder to reach the moment it was asked for, so this is how late a report can be.
inline constexpr Seconds kProgressReportPeriod{0.1};

// The ffmpeg filter that pads or cuts sound to follow its time stamps. By default it would let
// each segment slip by a tenth of a second.
inline constexpr char kKeepSoundInStep[] = "aresample=async=1:min_hard_comp=0.03:first_pts=0";

// How long a countdown that the page measured lasts: one that was skipped gets half a second more,
// for the pointer to leave the button.
Seconds actual_start_seconds(Seconds countdown);

// What is known of the end of a take's countdown, as it comes in.
struct CountdownEnd {
  Moment requested_at;
  // The page's report: how long it counted, and when the report came.
  std::optional<Seconds> countdown;
  Moment reported_at;
  // The report cuts the region out of the panel: whether the screen is watched for that, and when
  // it showed the region without the panel.
  bool awaiting_off_screen = false;
  std::optional<Moment> off_screen_at;
  // A stop has come, and the start must be known now.
  bool stopping = false;
  // The take has begun, at what was decided: nothing is left to decide.
  bool began = false;
};

struct TakeStart {
  enum class Step { kWait, kAwaitOffScreen, kBegin };
  Step step = Step::kWait;
  Moment at{};
};

// The take begins once the countdown has left the screen, and a skipped one's half second after the
// report: what to do next, given what is known.
TakeStart decide_take_start(const CountdownEnd& end);

}  // namespace korvo::recording
