#include "imaging/qr.h"

#include <algorithm>
#include <random>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <gtest/gtest.h>

#include "imaging/compose.h"
#include "support/pictures.h"

namespace korvo::imaging {
namespace {

// Without a quiet zone, `module` pixels to a module.
Image qr_picture(const std::wstring& text, int module, Rgba ink = kBlack, Rgba paper = kWhite,
                 ZXing::CharacterSet encoding = ZXing::CharacterSet::UTF8) {
  const auto bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                        .setMargin(0)
                        .setEncoding(encoding)
                        .encode(text, 0, 0);
  Image image({bits.width() * module, bits.height() * module});
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.at(x, y) = bits.get(x / module, y / module) ? ink : paper;
    }
  }
  return image;
}

TEST(Qr, FindsEachCodeWhereItIs) {
  const struct {
    std::string content;
    Image picture;
    PhysicalPoint place;
  } codes[] = {
      {"https://example.com/a", qr_picture(L"https://example.com/a", 4), {30, 40}},
      {"你好", qr_picture(L"你好", 7), {300, 20}},
      {"night", qr_picture(L"night", 5, kWhite, kBlack), {640, 260}},
  };
  Image page({900, 450}, kWhite);
  paste(page, Image({300, 450}, kBlack), {600, 0});
  for (const auto& code : codes) paste(page, code.picture, code.place);
  paste(page, qr_picture(L"café", 4, kBlack, kWhite, ZXing::CharacterSet::ISO8859_1), {60, 300});

  const std::vector<QrCode> found = find_qr_codes(page);
  EXPECT_EQ(found.size(), std::size(codes));
  for (const auto& [content, picture, place] : codes) {
    const auto code = std::ranges::find(found, content, &QrCode::content);
    ASSERT_NE(code, found.end()) << content;
    EXPECT_NEAR(code->bounds.x, place.x, 2);
    EXPECT_NEAR(code->bounds.y, place.y, 2);
    EXPECT_NEAR(code->bounds.width, picture.width(), 2);
    EXPECT_NEAR(code->bounds.height, picture.height(), 2);
  }
}

TEST(Qr, ReadsACodeThatFillsTheSelection) {
  EXPECT_EQ(find_qr_codes(qr_picture(L"tight", 3)).size(), 1);
}

TEST(Qr, SurvivesNoiseAndCodesCutByTheEdge) {
  const std::string content(60, 'k');
  const Image code = qr_picture({content.begin(), content.end()}, 3);
  std::mt19937 random(7);
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };

  EXPECT_TRUE(find_qr_codes(Image()).empty());
  for (int round = 0; round < 400; ++round) {
    Image piece = crop(code, {below(20), below(20), 1 + below(130), 1 + below(130)});
    const int noise = below(4) * below(30);
    for (Rgba& pixel : piece.pixels()) {
      if (below(100) < noise) pixel = below(2) == 0 ? kBlack : kWhite;
    }
    for (const QrCode& found : find_qr_codes(piece)) EXPECT_EQ(found.content, content);
  }
}

}  // namespace
}  // namespace korvo::imaging
