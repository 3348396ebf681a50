#include "features/screenshot/region.h"

#include <gtest/gtest.h>

#include "imaging/codec.h"
#include "imaging/data_url.h"
#include "support/pictures.h"
#include "support/scratch_folder.h"

namespace korvo::screenshot {
namespace {

using imaging::Image;

TEST(Region, TheDrawingLiesOverTheCornerAndABadOneIsNeverLeftOut) {
  const Image plain({2, 1}, kWhite);
  const Image drawn({2, 1}, {kRed, kWhite});
  const std::string mask =
      "data:image/png;base64," + *imaging::image_to_base64(Image({1, 5}, kRed));
  const Region region{.crop = [&] { return plain; }};
  const ScratchFolder folder;
  ASSERT_TRUE(imaging::save(plain, folder / "a.png"));
  FileScope scope;
  scope.allow_folder_in_fs_scope(folder.path());
  const PathInScope file{folder / "a.png", scope.check(folder / "a.png")};

  EXPECT_EQ(annotated_crop(region, ""), plain);
  EXPECT_EQ(annotated_crop(region, mask), drawn);
  EXPECT_EQ(crop_image_event(region, mask).and_then(imaging::base64_to_image), drawn);
  EXPECT_EQ(overlay_image_event(file, mask).and_then(imaging::base64_to_image), drawn);

  // It may hold the user's redactions.
  const std::string cut_short = mask.substr(0, mask.size() - 40);
  EXPECT_FALSE(annotated_crop(region, cut_short));
  EXPECT_FALSE(crop_image_event(region, cut_short));
  EXPECT_FALSE(overlay_image_event(file, cut_short));
}

}  // namespace
}  // namespace korvo::screenshot
