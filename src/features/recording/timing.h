#pragma once

#include <chrono>

#include "ffmpeg/arguments.h"

namespace korvo::recording {

using ffmpeg::Seconds;

// The capture devices stamp frames and sound with the wall clock, so that is how the user's
// commands, the picture and the system sound are lined up.
using Clock = std::chrono::system_clock;
using Moment = Clock::time_point;

inline constexpr int kFrameRate = 30;

// The ffmpeg filter that pads or cuts sound to follow its time stamps. By default it would let
// each segment slip by a tenth of a second.
inline constexpr char kKeepSoundInStep[] = "aresample=async=1:min_hard_comp=0.03:first_pts=0";

// How long after the start request the take begins, for a countdown that the page measured. One
// that was skipped gets half a second for the pointer to leave the button.
Seconds actual_start_seconds(Seconds countdown);

// When a countdown whose end was reported at `reported_at` has left the screen, where nobody saw it
// go: it needs a little longer than its report.
Moment countdown_gone_by(Moment reported_at);

// The moment the take begins: once the countdown has left the screen, and not before the time
// that the page measured.
Moment take_begins_at(Moment requested_at, Seconds actual_start, Moment gone_at);

}  // namespace korvo::recording
