#include "features/image_edit/working_copy.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "imaging/codec.h"
#include "imaging/data_url.h"
#include "support/pictures.h"
#include "support/scratch_folder.h"

namespace korvo::image_edit {
namespace {

class WorkingCopy : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(imaging::save(coordinate_picture({0, 0, 30, 20}), source_)); }

  ScratchFolder scratch_;
  const Path source_ = scratch_ / "shot.png";
  const Path previews_ = scratch_ / "Previews";
};

TEST_F(WorkingCopy, AppliesTheOperationsInOrder) {
  const struct {
    std::vector<std::string> operations;
    PhysicalSize size;
    Rgba top_left;
  } cases[] = {
      {{"rotate45", "Rotate90"}, {30, 20}, colour_of(0, 0)},
      {{"rotate180"}, {30, 20}, colour_of(29, 19)},
      {{"rotate90", "fliph"}, {20, 30}, colour_of(0, 0)},
      {{"fliph", "rotate90"}, {20, 30}, colour_of(29, 19)},
      {{"flipv", "rotate270"}, {20, 30}, colour_of(29, 19)},
  };
  for (const auto& [operations, size, top_left] : cases) {
    SCOPED_TRACE(testing::PrintToString(operations));
    ASSERT_EQ(make_working_copy(source_, operations, previews_, "a.png"), previews_ / "a.png");
    const auto copy = imaging::load(previews_ / "a.png");
    EXPECT_EQ(copy->size(), size);
    EXPECT_EQ(copy->at(0, 0), top_left);
  }
}

TEST_F(WorkingCopy, IsNeverWrittenOutsideItsFolder) {
  const auto original = read_file(source_);
  for (const std::string& name : {std::string("../shot.png"), source_.string()})
    EXPECT_FALSE(make_working_copy(source_, {"fliph"}, previews_, name)) << name;
  EXPECT_EQ(read_file(source_), original);
}

TEST_F(WorkingCopy, NamesWhatCouldNotBeOpened) {
  const Path missing = scratch_ / "missing.png";
  EXPECT_EQ(make_working_copy(missing, {}, previews_, "a.png").error(), "图片打开失败");
  EXPECT_EQ(merge_drawing(missing, "").error(), "预览图片打开失败");
  EXPECT_EQ(merge_drawing(source_, "data:image/png;base64,AAAA").error(), "画板图片打开失败");
}

TEST_F(WorkingCopy, KeepsItsSizeUnderALargerDrawing) {
  imaging::Image mask({50, 50});
  mask.at(3, 4) = kRed;
  auto expected = coordinate_picture({0, 0, 30, 20});
  expected.at(3, 4) = kRed;
  EXPECT_EQ(merge_drawing(source_, *imaging::image_to_base64(mask)), expected);
}

TEST_F(WorkingCopy, IsDiscardedOnlyInsideItsFolder) {
  const Path copy = *make_working_copy(source_, {}, previews_, "a.png");
  for (const Path& file : {copy, source_, previews_ / ".." / "shot.png"})
    discard_working_copy(file, previews_);
  EXPECT_FALSE(path_exists(copy));
  EXPECT_TRUE(path_exists(source_));
}

}  // namespace
}  // namespace korvo::image_edit
