#include "features/device_frame/composition.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "features/device_frame/drawing/frame.h"
#include "imaging/compose.h"
#include "support/pictures.h"

namespace korvo::device_frame {
namespace {

using imaging::crop;
using imaging::Image;

bool is_hand_held(const ModelConfig& model) {
  return model.look.shape == Shape::kPhone || model.look.shape == Shape::kTablet;
}

PhysicalRect grown(PhysicalRect area, int across, int down) {
  return {area.x - across, area.y - down, area.width + 2 * across, area.height + 2 * down};
}

bool all_pixels(const Image& image, bool (*holds)(Rgba)) {
  return std::ranges::all_of(image.pixels(), holds);
}

TEST(FrameLayout, DesktopsRoundDownAndHandHeldsUp) {
  const struct {
    const char* model;
    Layout (*lay_out)(const ModelConfig&, double);
    double scale;
    PhysicalSize canvas;
    PhysicalRect screen;
  } cases[] = {
      {"MacBookPro13.png", desktop_layout, 1, {1950, 1170}, {254, 109, 1439, 898}},
      {"MacBookPro13.png", desktop_layout, 1.5, {2925, 1755}, {381, 164, 2158, 1347}},
      {"iPhone13ProMax.png", desktop_layout, 1, {390, 787}, {23, 22, 344, 744}},
      {"iPhone13ProMax.png", mobile_layout, 1.25, {488, 985}, {28, 27, 430, 930}},
      {"iPhone16ProMax.png", mobile_layout, 1.5, {591, 1206}, {29, 26, 531, 1153}},
  };
  for (const auto& [name, lay_out, scale, canvas, screen] : cases) {
    const Layout layout = lay_out(*find_model(name), scale);
    EXPECT_EQ(layout.canvas, canvas) << name << " at " << scale;
    EXPECT_EQ(layout.screen, screen) << name << " at " << scale;
  }
  EXPECT_FALSE(find_model("macbookpro13.png"));
}

TEST(DrawnFrames, ShowTheWholeScreenWithNoSeamAndAreNotCutOff) {
  for (const ModelConfig& model : all_models()) {
    const bool hand_held = is_hand_held(model);
    for (const double scale : hand_held ? std::vector{1.0, 1.25} : std::vector{0.65}) {
      SCOPED_TRACE(testing::Message() << model.name << " at " << scale);
      const Layout layout = (hand_held ? mobile_layout : desktop_layout)(model, scale);
      const Image capture(layout.screen.size(), kRed);
      const Image frame = draw_frame(model, layout);
      const Image result = hand_held ? compose_mobile(capture, frame, model, layout)
                                     : compose_desktop(capture, frame, layout);
      ASSERT_EQ(result.size(), layout.canvas);

      const int corner = hand_held ? to_pixel(44 * scale) : 0;
      for (const PhysicalRect band :
           {grown(layout.screen, -corner, 0), grown(layout.screen, 0, -corner)}) {
        EXPECT_TRUE(all_pixels(crop(result, band), [](Rgba pixel) { return pixel == kRed; }));
      }
      // A hand-held's rounded body leaves the very corners of this rectangle.
      const int inward = corner / 5;
      for (const PhysicalRect band :
           {grown(layout.screen, 2, -inward), grown(layout.screen, -inward, 2)}) {
        EXPECT_TRUE(all_pixels(crop(result, band), [](Rgba pixel) { return pixel.a >= 254; }));
      }
      const auto [width, height] = layout.canvas;
      for (const PhysicalRect edge : {PhysicalRect{0, 0, width, 1},
                                      {0, height - 1, width, 1},
                                      {0, 0, 1, height},
                                      {width - 1, 0, 1, height}}) {
        EXPECT_TRUE(all_pixels(crop(result, edge), [](Rgba pixel) { return pixel.a < 255; }));
      }
    }
  }
}

TEST(Composition, AFetchedFrameOfOtherProportionsIsFittedFromTheCorner) {
  const Layout layout{{8, 4}, {2, 1, 5, 2}};
  Image expected({8, 4});
  imaging::paste(expected, Image({5, 2}, kRed), {2, 1});
  imaging::paste(expected, Image({4, 4}, kBlack));
  EXPECT_EQ(compose_desktop(Image({16, 9}, kRed), Image({20, 20}, kBlack), layout), expected);
}

TEST(Composition, CornersAreCutToQuarterCircles) {
  Image image({10, 10}, kRed);
  mask_corners(image, 0);
  EXPECT_EQ(image, Image({10, 10}, kRed));

  mask_corners(image, 2);
  EXPECT_EQ(std::ranges::count(image.pixels(), 0, &Rgba::a), 12);
  for (const auto& [x, y] : {PhysicalPoint{0, 0}, {1, 0}, {0, 1}, {9, 9}, {8, 0}, {0, 8}}) {
    EXPECT_EQ(image.at(x, y).a, 0) << x << ", " << y;
  }
}

}  // namespace
}  // namespace korvo::device_frame
