#pragma once

#include "features/video_export/overlay.h"
#include "features/video_export/play_order.h"
#include "shell/decoder.h"

namespace korvo {

// Its key, or an object whose only member has that key and the value null.
template <>
struct Decoder<video_export::PlayOrder> {
  static Result<video_export::PlayOrder> decode(const Json& value);
};

// An object, or an array of the six fields in order.
template <>
struct Decoder<video_export::Overlay> {
  static Result<video_export::Overlay> decode(const Json& value);
};

}  // namespace korvo
