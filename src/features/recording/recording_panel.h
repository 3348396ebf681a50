#pragma once

#include "ffmpeg/sidecar.h"
#include "platform/window_list.h"
#include "windows/context.h"

namespace korvo::recording {

// Shows the panel on which a recording is set up, unless something stands in the way.
void open_recording_panel(Context& context, ffmpeg::Sidecar& sidecar,
                          platform::WindowList& window_list);

// Tells a user who was turned away how the installation of ffmpeg has ended.
void announce_installation(Context& context, ffmpeg::Sidecar::State state);

}  // namespace korvo::recording
