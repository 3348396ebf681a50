#include "features/scroll/stitcher/stitcher.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/scroll/synthetic_page.h"

namespace korvo::scroll {
namespace {

using imaging::Image;
using imaging::paste;
using synthetic::kPaper;
using synthetic::text_page;
using synthetic::view_of;

constexpr int kWidth = 480;
constexpr int kWindow = 400;
constexpr int kPageHeight = 1500;
constexpr int kLastOffset = kPageHeight - kWindow;
constexpr Rgba kTint{200, 220, 250, 255};

Image text() {
  return text_page({kWidth, kPageHeight});
}

Image with_blank(int top, int height) {
  Image page = text();
  paste(page, Image({kWidth, height}, kPaper), {0, top});
  return page;
}

// From `top` down, rows that are all alike, but for a running number when `numbered`.
Image list(int row_height, bool numbered, int top = 0) {
  Image page = text();
  Image row({kWidth, row_height}, kPaper);
  paste(row, text_page({kWidth - 60, 18}, 5), {60, 0});
  paste(row, Image({kWidth, 1}, kTint), {0, row_height - 1});
  unsigned number = 0;
  for (int y = top; y < kPageHeight; y += row_height, ++number) {
    paste(page, row, {0, y});
    if (!numbered) continue;
    synthetic::draw_glyph(page, number / 10, {23, y + 4});
    synthetic::draw_glyph(page, number % 10, {32, y + 4});
  }
  return page;
}

// Both ends included; the last step is as short as it has to be.
std::vector<int> sweep(int step, int from = 0, int to = kLastOffset) {
  std::vector<int> offsets;
  for (int done = 0; done < std::abs(to - from); done += step) {
    offsets.push_back(from < to ? from + done : from - done);
  }
  offsets.push_back(to);
  return offsets;
}

// Paints over a frame whatever does not scroll with the page.
using Decoration = std::function<void(Image& frame, int offset)>;

struct Outcome {
  Image picture;
  int failures = 0;
};

Outcome scroll_through(const Image& page, const std::vector<int>& offsets,
                       const Decoration& decorate = {}) {
  const auto frame_at = [&](int offset) {
    Image frame = view_of(page, offset, kWindow);
    if (decorate) decorate(frame, offset);
    return frame;
  };
  Stitcher stitcher(frame_at(offsets.front()), 1.0);
  int failures = 0;
  for (const int offset : offsets) failures += !stitcher.stitch(frame_at(offset));
  return {stitcher.picture().flatten(), failures};
}

void expect_picture(const Outcome& outcome, const Image& expected) {
  EXPECT_EQ(outcome.failures, 0);
  EXPECT_EQ(outcome.picture.height(), expected.height());
  EXPECT_TRUE(outcome.picture == expected);
}

TEST(Stitcher, RebuildsThePage) {
  const struct {
    std::string name;
    Image page;
    std::vector<int> offsets;
  } cases[] = {
      {"ordinary steps", text(), sweep(120)},
      {"steps that barely overlap", text(), sweep(360)},
      {"a last step of one row", text(), sweep(157)},
      {"upward", text(), sweep(130, kLastOffset, 0)},
      {"from the middle, both ways", text(), {500, 620, 740, 600, 300, 3, 0, 250, 560, 860, 1100}},
      {"standing still in between", text(), {0, 0, 300, 300, 300, 600, 900, 1100, 1100}},
      {"a blank stretch", with_blank(600, 250), sweep(100)},
      {"a numbered list", list(30, true), sweep(100)},
      {"a numbered list, by whole rows", list(30, true), sweep(90)},
  };
  for (const auto& [name, page, offsets] : cases) {
    SCOPED_TRACE(name);
    expect_picture(scroll_through(page, offsets), page);
  }
}

TEST(Stitcher, KeepsAFixedHeaderAndFooterOnce) {
  const Image header = text_page({kWidth, 64}, 2, kTint);
  const Image footer = text_page({kWidth, 45}, 3, kTint);
  const Decoration frame_it = [&](Image& image, int) {
    paste(image, header);
    paste(image, footer, {0, image.height() - footer.height()});
  };
  Image expected = text();
  frame_it(expected, 0);

  for (const auto& offsets : {sweep(53), sweep(240), sweep(120, kLastOffset, 0)}) {
    expect_picture(scroll_through(text(), offsets, frame_it), expected);
  }
}

TEST(Stitcher, IsNotMisledByWhatStaysBesideTheContent) {
  constexpr int kSide = 110;
  const Decoration side_and_scroll_bar = [](Image& frame, int offset) {
    paste(frame, text_page({kSide, kWindow}, 4, kTint));
    paste(frame, Image({kSide, 3}, {255, 0, 0, 255}), {0, offset / 5});
    paste(frame, Image({12, kWindow}, kPaper), {kWidth - 12, 0});
    paste(frame, Image({12, 100}, kTint), {kWidth - 12, offset * 300 / kLastOffset});
  };
  const PhysicalRect content{kSide, 0, kWidth - kSide - 12, 2 * kPageHeight};

  Outcome outcome = scroll_through(text(), sweep(120), side_and_scroll_bar);
  outcome.picture = crop(outcome.picture, content);
  expect_picture(outcome, crop(text(), content));
}

TEST(Stitcher, FollowsContentThatNeverComesBackExactly) {
  const Decoration fixed_backdrop = [](Image& frame, int) {
    for (int y = 0; y < frame.height(); ++y) {
      const Rgba shade{255, 255, static_cast<std::uint8_t>(255 - y / 12), 255};
      std::ranges::replace(frame.row(y), kPaper, shade);
    }
  };
  const Outcome outcome = scroll_through(text(), sweep(110), fixed_backdrop);
  EXPECT_EQ(outcome.failures, 0);
  ASSERT_EQ(outcome.picture.height(), kPageHeight);
  EXPECT_EQ(count_differing_pixels(outcome.picture.pixels(), text().pixels()), 0);
}

TEST(Stitcher, FollowsLinesThatAreRoundedToNeighbouringRows) {
  const Image page = text();
  Image relaid = view_of(page, 120, kWindow);
  for (int y = 0; y < kWindow; y += 2 * synthetic::kLineHeight) {
    paste(relaid, view_of(page, 121 + y, synthetic::kLineHeight), {0, y});
  }

  Stitcher stitcher(view_of(page, 0, kWindow), 1.0);
  EXPECT_TRUE(stitcher.stitch(relaid));
  EXPECT_NEAR(stitcher.picture().size().height, kWindow + 120.5, 0.5);
}

TEST(Stitcher, TakesABlinkingCaretForNoMovement) {
  Stitcher stitcher(view_of(text(), 0, kWindow), 1.0);
  Image with_caret = view_of(text(), 0, kWindow);
  paste(with_caret, Image({2, 16}, {0, 0, 0, 255}), {200, 200});

  EXPECT_TRUE(stitcher.stitch(with_caret));
  EXPECT_EQ(stitcher.picture().size().height, kWindow);
}

// As a stylesheet's :hover tints a table row or a line under the pointer.
void tint_rows(Image& frame, int top, int height) {
  for (int y = top; y < top + height; ++y) {
    for (Rgba& pixel : frame.row(y)) {
      pixel = {static_cast<std::uint8_t>(pixel.r * kTint.r / 255),
               static_cast<std::uint8_t>(pixel.g * kTint.g / 255),
               static_cast<std::uint8_t>(pixel.b * kTint.b / 255), 255};
    }
  }
}

TEST(Stitcher, TakesLinesThatLightUpUnderThePointerForNoMovement) {
  const std::pair<std::string, Image> pages[] = {
      {"text", text()},
      {"identical rows", list(30, false, 0)},
      {"numbered rows", list(24, true)},
  };
  for (const auto& [name, page] : pages) {
    for (const int rows : {1, 2}) {
      SCOPED_TRACE(name + ", " + std::to_string(rows) + " rows");
      const Image before = view_of(page, kLastOffset, kWindow);
      Image after = before;
      for (int row = 0; row < rows; ++row) tint_rows(after, 150 + row * 60, 24);
      Stitcher stitcher(before, 1.0);
      EXPECT_TRUE(stitcher.stitch(after));
      EXPECT_EQ(stitcher.picture().size().height, kWindow);
    }
  }
}

TEST(Stitcher, GoesOnOnceTheContentIsBackInReach) {
  const Outcome outcome = scroll_through(text(), {0, 200, 800, 900, 450, 780, 1100});
  EXPECT_EQ(outcome.failures, 2);
  EXPECT_TRUE(outcome.picture == text());
}

TEST(Stitcher, GivesTheTruePageOrReportsAFailure) {
  const std::pair<std::string, Image> pages[] = {
      {"text", text()},
      {"blank for most of a window", with_blank(500, 350)},
      {"blank for more than a window", with_blank(500, 600)},
      {"identical rows", list(30, false, 450)},
      {"identical cards", list(250, false, 450)},
      {"numbered rows", list(24, true)},
      {"numbered cards", list(130, true)},
  };
  for (const auto& [name, page] : pages) {
    for (const int step : {60, 120, 217, 330, 395, 480}) {
      SCOPED_TRACE(name + ", step " + std::to_string(step));
      const auto [picture, failures] = scroll_through(page, sweep(step));
      if (failures == 0) {
        EXPECT_TRUE(picture == page) << picture.height() << " rows";
      } else {
        EXPECT_TRUE(picture == view_of(page, 0, picture.height())) << "what there is must be right";
      }
    }
  }
}

TEST(LongPicture, ThinsOutAcrossItsStrips) {
  const Image page = text();
  LongPicture picture(imaging::share(view_of(page, 0, kWindow)));
  picture.direct_shift_stitch(view_of(page, 101, kWindow), 101, 150);

  const Image thin = picture.flatten(3);
  ASSERT_EQ(thin.size(), (PhysicalSize{160, 167}));
  for (int y = 0; y < thin.height(); ++y) {
    for (int x = 0; x < thin.width(); ++x) ASSERT_EQ(thin.at(x, y), page.at(3 * x, 3 * y));
  }
}

TEST(LongPicture, ShowsItsWholeLengthInASmallBox) {
  constexpr Rgba kRed{255, 0, 0, 255};
  constexpr Rgba kBlue{0, 0, 255, 255};
  Image page({40, 4000}, kRed);
  paste(page, Image({40, 2000}, kBlue), {0, 2000});
  LongPicture picture(imaging::share(view_of(page, 0, 1000)));
  for (const auto& [position, seam] :
       {std::pair{900, 100}, {1800, 100}, {2700, 100}, {3000, 700}}) {
    picture.direct_shift_stitch(view_of(page, position, 1000), position, seam);
  }

  EXPECT_TRUE(picture.overview({40, 4000}) == page);
  const Image overview = picture.overview({100, 200});
  ASSERT_EQ(overview.size(), (PhysicalSize{2, 200}));
  for (int y = 0; y < overview.height(); ++y) {
    for (int x = 0; x < overview.width(); ++x) ASSERT_EQ(overview.at(x, y), y < 100 ? kRed : kBlue);
  }
}

}  // namespace
}  // namespace korvo::scroll
