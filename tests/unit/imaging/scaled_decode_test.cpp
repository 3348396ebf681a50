#include "imaging/scaled_decode.h"

#include <gtest/gtest.h>

#include "imaging/codec.h"
#include "imaging/png.h"
#include "imaging/resize.h"
#include "support/pictures.h"

namespace korvo::imaging {
namespace {

// Each channel within one of the other's, for rounding.
bool nearly_equal(const Image& some, const Image& other) {
  if (some.size() != other.size()) return false;
  for (std::size_t at = 0; at < some.pixels().size(); ++at) {
    const Rgba one = some.pixels()[at];
    const Rgba two = other.pixels()[at];
    for (const auto& [a, b] :
         {std::pair{one.r, two.r}, {one.g, two.g}, {one.b, two.b}, {one.a, two.a}}) {
      if (std::abs(a - b) > 1) return false;
    }
  }
  return true;
}

TEST(ScaledDecode, ShrinksAPngAsItIsReadAsAnAreaResizeWould) {
  Image image = coordinate_picture({0, 0, 40, 20});
  // Invisible pixels give no colour to the visible ones beside them.
  for (int x = 0; x < 40; x += 2) image.at(x, 5) = {255, 255, 255, 0};
  for (const auto& [name, bytes] :
       {std::pair{"png", *encode_png(image)}, {"bmp", *encode_for(image, "same.bmp")}}) {
    const auto scaled = decode_within(bytes, {10, 10});
    ASSERT_TRUE(scaled) << name;
    EXPECT_EQ(scaled->full, image.size()) << name;
    const Image expected =
        resize(name == std::string("png") ? image : *decode(bytes), {10, 5}, Filter::kArea);
    EXPECT_TRUE(nearly_equal(scaled->image, expected)) << name;
  }
}

TEST(ScaledDecode, GivesAPictureWithinTheBoundAsItIs) {
  const Image image = coordinate_picture({0, 0, 30, 9});
  const auto scaled = decode_within(*encode_png(image), {30, 30});
  ASSERT_TRUE(scaled);
  EXPECT_EQ(scaled->image, image);
}

TEST(ScaledDecode, ReadsEveryPixelSoThatDamageIsRefused) {
  const std::string png = *encode_png(coordinate_picture({0, 0, 200, 200}));
  std::string scrambled = png;
  for (std::size_t at = png.size() / 3; at < png.size() / 2; at += 7) scrambled[at] ^= 0x5A;

  EXPECT_TRUE(decode_within(png, {1, 1}));
  EXPECT_FALSE(decode_within(png.substr(0, png.size() / 2), {1, 1}));
  EXPECT_FALSE(decode_within(scrambled, {1, 1}));
  EXPECT_FALSE(decode_within("", {1, 1}));
}

}  // namespace
}  // namespace korvo::imaging
