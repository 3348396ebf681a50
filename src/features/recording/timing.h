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

// The moment the take begins. A page that ran late is reported late, and the countdown needs a
// little longer than its report to leave the screen.
Moment take_begins_at(Moment requested_at, Seconds actual_start, Moment reported_at);

}  // namespace korvo::recording
