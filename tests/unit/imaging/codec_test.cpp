#include "imaging/codec.h"

#include <gtest/gtest.h>

#include "base/encoding.h"
#include "base/files.h"
#include "imaging/compose.h"
#include "imaging/data_url.h"
#include "imaging/picture.h"
#include "imaging/png.h"
#include "imaging/resize.h"
#include "support/pictures.h"
#include "support/scratch_folder.h"

namespace korvo::imaging {
namespace {

TEST(Codec, PngKeepsEveryPixel) {
  Image image = coordinate_picture({0, 0, 301, 7});
  image.at(3, 3) = {200, 100, 50, 7};
  EXPECT_EQ(decode(*encode_png(image)), image);
  EXPECT_FALSE(encode_png(Image()));
}

TEST(Codec, TakesAPictureInStripsForThePictureInOnePiece) {
  const ScratchFolder folder;
  const Image whole = coordinate_picture({0, 0, 40, 90});
  const Picture strips(Rows({share(crop(whole, {0, 0, 40, 30})), share(crop(whole, {0, 30, 40, 1})),
                             share(crop(whole, {0, 31, 40, 59}))}));

  EXPECT_EQ(strips.size(), whole.size());
  EXPECT_EQ(strips.png()->toStdString(), *encode_png(whole));
  EXPECT_EQ(resize(strips.rows(), {13, 29}, Filter::kArea), resize(whole, {13, 29}, Filter::kArea));
  ASSERT_TRUE(strips.save(folder / "long.bmp"));
  EXPECT_EQ(load(folder / "long.bmp"), whole);
}

TEST(Codec, SavesByExtensionAndLoadsByContent) {
  const ScratchFolder folder;
  const Image clear({16, 8});
  ASSERT_TRUE(save(clear, folder / "new/photo.JPG"));
  std::filesystem::rename(folder / "new/photo.JPG", folder / "misnamed.png");

  EXPECT_TRUE(read_file(folder / "misnamed.png")->starts_with("\xff\xd8"));
  EXPECT_EQ(read_size(folder / "misnamed.png"), clear.size());
  EXPECT_EQ(load(folder / "misnamed.png"), Image(clear.size(), kWhite));
  EXPECT_FALSE(save(clear, folder / "notes.txt"));
  EXPECT_FALSE(load(folder / "missing.png"));
}

TEST(Codec, RefusesWhatIsNoSoundPicture) {
  const std::string png = *encode_png(coordinate_picture({0, 0, 200, 200}));
  std::string huge = *encode_for(Image({1, 1}), "small.bmp");
  huge.replace(18, 8, std::string("\xff\x7f\0\0\xff\x7f\0\0", 8));

  EXPECT_FALSE(decode(""));
  EXPECT_FALSE(decode(png.substr(0, png.size() / 2)));
  EXPECT_FALSE(decode(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)"));
  EXPECT_FALSE(decode(huge));
}

TEST(DataUrl, ReadsCanonicalBase64WithOrWithoutAPrefix) {
  const Image image = coordinate_picture({0, 0, 5, 4});
  const std::string text = *image_to_base64(image);
  EXPECT_EQ(base64_to_image(text), image);
  EXPECT_EQ(base64_to_image("data:image/png;base64," + text), image);

  for (const std::string& bad : {std::string(), "a,b," + text, text + "\n",
                                 text.substr(0, text.size() - 1), to_base64("no picture")}) {
    EXPECT_FALSE(base64_to_image(bad)) << bad;
  }
}

}  // namespace
}  // namespace korvo::imaging
