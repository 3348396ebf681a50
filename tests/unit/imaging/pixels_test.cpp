#include <gtest/gtest.h>

#include "imaging/compose.h"
#include "imaging/orient.h"
#include "imaging/resize.h"
#include "support/pictures.h"

namespace korvo::imaging {
namespace {

TEST(Crop, IsCutToTheImage) {
  const Image image = coordinate_picture({0, 0, 30, 20});
  EXPECT_EQ(crop(image, {5, 6, 7, 8}), coordinate_picture({5, 6, 7, 8}));
  EXPECT_EQ(crop(image, {25, -5, 100, 10}), coordinate_picture({25, 0, 5, 5}));
  EXPECT_TRUE(crop(image, {30, 0, 5, 5}).empty());
  EXPECT_TRUE(crop(image, {3, 3, 0, 5}).empty());
}

TEST(Overlay, BlendsSourceOver) {
  const struct {
    Rgba top, base, expected;
  } cases[] = {
      {{9, 9, 9, 0}, {1, 2, 3, 4}, {1, 2, 3, 4}},
      {kRed, {1, 2, 3, 4}, kRed},
      {{255, 255, 255, 64}, kBlack, {64, 64, 64, 255}},
      {{255, 255, 255, 128}, kBlack, {128, 128, 128, 254}},
      {{255, 0, 0, 64}, {}, {255, 0, 0, 64}},
  };
  for (const auto& [top, base, expected] : cases) {
    Image canvas({1, 1}, base);
    overlay(canvas, Image({1, 1}, top));
    EXPECT_EQ(canvas.at(0, 0), expected);
  }
}

TEST(Overlay, TouchesOnlyTheOverlap) {
  Image canvas({3, 2}, kRed);
  overlay(canvas, coordinate_picture({0, 0, 9, 9}), {2, -8});
  EXPECT_EQ(canvas, Image({3, 2}, {kRed, kRed, colour_of(0, 8), kRed, kRed, kRed}));
}

TEST(Orient, TurnsClockwiseAndMirrors) {
  const Image image = coordinate_picture({0, 0, 3, 2});
  EXPECT_EQ(rotate90(image).size(), (PhysicalSize{2, 3}));
  EXPECT_EQ(rotate90(image).at(1, 0), image.at(0, 0));
  EXPECT_EQ(rotate90(rotate90(image)), rotate180(image));
  EXPECT_EQ(rotate270(rotate90(image)), image);
  EXPECT_EQ(flip_horizontal(image).at(2, 0), image.at(0, 0));
  EXPECT_EQ(flip_vertical(flip_horizontal(image)), rotate180(image));
}

TEST(Resize, AreaFilterTakesTheMeanOfWhatItCovers) {
  const Image stripes({3, 1}, {kWhite, kBlack, kBlack});
  EXPECT_EQ(resize(stripes, {2, 1}, Filter::kArea), Image({2, 1}, {{170, 170, 170, 255}, kBlack}));
}

TEST(Resize, KeepsAFlatColourUpToTheEdges) {
  constexpr Rgba kColour{10, 130, 250, 255};
  for (const Filter filter : {Filter::kArea, Filter::kLanczos3}) {
    for (const PhysicalSize size : {PhysicalSize{7, 3}, {41, 59}, {1, 1}}) {
      EXPECT_EQ(resize(Image({20, 10}, kColour), size, filter), Image(size, kColour));
    }
  }
}

TEST(Resize, InvisiblePixelsLendNoColour) {
  const Image half_clear({2, 1}, {kRed, {0, 255, 0, 0}});
  EXPECT_EQ(resize(half_clear, {1, 1}, Filter::kLanczos3).at(0, 0), (Rgba{255, 0, 0, 128}));
}

}  // namespace
}  // namespace korvo::imaging
