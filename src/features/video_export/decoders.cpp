#include "features/video_export/decoders.h"

#include <algorithm>
#include <array>

namespace korvo {

using video_export::kPlayOrders;
using video_export::Overlay;
using video_export::PlayOrder;
using video_export::PlayOrderNames;

namespace {

constexpr std::array kOverlayFields{"path", "x", "y", "width", "height", "rotate"};

Result<std::string> variant_key(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_object()) return invalid_type(value, "string or map");
  if (value.size() != 1) return invalid_value(value, "map with a single key");
  if (!value.front().is_null()) return invalid_type(value.front(), "unit");
  return value.begin().key();
}

Result<Overlay> overlay_from_array(const Json& values) {
  if (values.size() != kOverlayFields.size()) {
    return fail("invalid length {}, expected {}", values.size(),
                values.size() < kOverlayFields.size() ? "struct Overlay with 6 elements"
                                                      : "fewer elements in array");
  }
  Json record;
  for (size_t index = 0; index < values.size(); ++index) {
    record[kOverlayFields[index]] = values[index];
  }
  return Decoder<Overlay>::decode(record);
}

}  // namespace

Result<PlayOrder> Decoder<PlayOrder>::decode(const Json& value) {
  const auto key = variant_key(value);
  if (!key) return fail(key.error());
  const auto row = std::ranges::find(kPlayOrders, *key, &PlayOrderNames::key);
  if (row != kPlayOrders.end()) return static_cast<PlayOrder>(row - kPlayOrders.begin());
  return fail("unknown variant `{}`, expected one of `normal`, `reverse`, `boomerang`", *key);
}

Result<Overlay> Decoder<Overlay>::decode(const Json& value) {
  if (value.is_array()) return overlay_from_array(value);
  if (!value.is_object()) return invalid_type(value, "struct Overlay");

  Result<> outcome;
  auto name = kOverlayFields.begin();
  const auto read = [&]<class T>(T& field) {
    if (outcome) outcome = decode_field<T>(value, *name++).map([&](T read) { field = read; });
  };
  Overlay overlay;
  Path path;
  read(path), read(overlay.x), read(overlay.y), read(overlay.width), read(overlay.height),
      read(overlay.rotate);
  overlay.path = path.string();
  return outcome.map([&] { return overlay; });
}

}  // namespace korvo
