#pragma once

#include <vector>

#include "base/json.h"
#include "base/result.h"
#include "platform/sound.h"

namespace korvo::recording {

// The microphones as the page offers them. It answers with a name, so those of identical devices
// are numbered. Blocks.
Result<std::vector<platform::Microphone>> list_microphones(const platform::Sound& sound);

// The answer to the page.
Json audio_device_list(const std::vector<platform::Microphone>& microphones);

}  // namespace korvo::recording
