#include "imaging/data_url.h"

#include "base/encoding.h"
#include "imaging/codec.h"
#include "imaging/png.h"

namespace korvo::imaging {

Result<Image> base64_to_image(std::string_view text) {
  if (const auto comma = text.find(','); comma != std::string_view::npos) {
    text.remove_prefix(comma + 1);
  }
  return from_base64(text).and_then([&](const std::string& bytes) -> Result<Image> {
    // The decoder forgives missing padding and left-over bits, the signs of a text cut short.
    if (to_base64(bytes) != text) return fail("invalid base64");
    return decode(bytes);
  });
}

Result<std::string> image_to_base64(const Image& image) {
  return encode_png(image).map(to_base64);
}

}  // namespace korvo::imaging
