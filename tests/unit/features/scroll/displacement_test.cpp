#include "features/scroll/stitcher/displacement.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "features/scroll/stitcher/frame_comparison.h"
#include "features/scroll/stitcher/match_debug_image.h"
#include "features/scroll/synthetic_page.h"

namespace korvo::scroll {
namespace {

using imaging::Image;
using imaging::share;
using synthetic::view_of;

constexpr Rgba grey(int value) {
  const auto channel = static_cast<std::uint8_t>(value);
  return {channel, channel, channel, 255};
}

TEST(FastFeatures, KeepsTheFirstStrongestCornerOfACell) {
  Image image({48, 16}, grey(0));
  image.at(8, 8) = grey(61);  // scores 60
  image.at(24, 8) = grey(62);
  image.at(36, 3) = grey(70);
  image.at(43, 4) = grey(81);
  image.at(36, 11) = grey(81);

  const auto features = detect_fast_features(GreyImage(image));
  ASSERT_EQ(features.size(), 2U);
  EXPECT_EQ(std::tie(features[0].x, features[0].y, features[0].score), std::tuple(24, 8, 61));
  EXPECT_EQ(std::tie(features[1].x, features[1].y, features[1].score), std::tuple(43, 4, 80));
  // A dot has one gradient along each axis: at -pi/2, 0, pi/2 and pi.
  const Descriptor expected{0, 0, 0.5F, 0, 0.5F, 0, 0.5F, 0.5F};
  for (std::size_t bin = 0; bin < expected.size(); ++bin) {
    EXPECT_NEAR(features[0].descriptor[bin], expected[bin], 1e-5);
  }
}

TEST(Voting, AcceptsOnlyAConvincingWinner) {
  const struct {
    std::string name;
    std::map<int, int> tally;
    int scattered;  // single votes, far from the rest
    std::vector<int> expected;
  } cases[] = {
      {"high", {{-180, 30}}, 60, {-180}},
      {"medium, with a close rival", {{-180, 12}, {-179, 3}}, 0, {-180, -179}},
      {"low, backed by its neighbours", {{-180, 6}, {-170, 5}, {-190, 5}}, 24, {-180, -170, -190}},
      {"low and alone", {{-180, 6}}, 34, {}},
      {"too few votes", {{-180, 4}}, 0, {}},
      {"only zero offsets", {{9, 20}, {-9, 20}}, 0, {}},
      {"a tie", {{-240, 20}, {120, 20}, {-120, 20}}, 0, {-120, 120, -240}},
  };
  for (const auto& [name, tally, scattered, expected] : cases) {
    std::vector<FeatureMatch> matches;
    for (const auto& [dy, count] : tally) {
      for (int i = 0; i < count; ++i) matches.push_back({0, 300, 0, 300 + dy});
    }
    for (int i = 0; i < scattered; ++i) matches.push_back({0, 0, 0, 300 + i});
    EXPECT_EQ(vote_on_displacement(matches), expected) << name;
  }
}

TEST(LightHybridMatch, MeasuresTheMovementBelowTheHeader) {
  const Image page = synthetic::text_page({640, 900});
  const auto attempt =
      light_hybrid_match(share(view_of(page, 0, 600)), share(view_of(page, 180, 600)), 50);
  ASSERT_FALSE(attempt.displacements.empty());
  EXPECT_EQ(attempt.displacements.front(), -180);

  const Image debug = draw_match_debug_image(attempt);
  EXPECT_EQ(debug.size(), (PhysicalSize{1280, 550}));
  const Feature& last = attempt.later_features.back();
  EXPECT_EQ(debug.at(640 + last.x, last.y), (Rgba{0, 255, 0, 255}));
}

TEST(FrameComparison, OverlooksNoiseAndAFewPixels) {
  const Image before({40, 4}, {0, 0, 0, 255});
  Image after = before;
  std::ranges::fill(after.row(0), Rgba{20, 20, 0, 255});
  std::ranges::fill(after.row(1).first(2), grey(255));
  EXPECT_EQ(first_changed_row(before, after), 4);

  std::ranges::fill(after.row(2).first(3), Rgba{20, 20, 1, 255});
  EXPECT_EQ(first_changed_row(before, after), 2);
}

TEST(FrameComparison, TrustsAHeaderThatTwoStepsAgreeOn) {
  HeaderFinder finder(1.5);
  const std::pair<int, std::optional<int>> steps[] = {
      {85, std::nullopt}, {100, 85}, {116, std::nullopt}, {200, 200},
      {20, 20},           {25, 20},  {90, std::nullopt}};
  for (const auto& [changed_row, header] : steps)
    EXPECT_EQ(finder.compute_top(changed_row), header);
}

}  // namespace
}  // namespace korvo::scroll
