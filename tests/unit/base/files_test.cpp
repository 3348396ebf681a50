#include "base/files.h"

#include <gmock/gmock.h>

#include "support/scratch_folder.h"

namespace korvo {
namespace {

TEST(Files, AFailedReplacementLeavesTheOldFileAndNothingElse) {
  const ScratchFolder scratch;
  ASSERT_TRUE(replace_file(scratch / "file", "old"));
  EXPECT_FALSE(replace_with_copy(scratch / "missing", scratch / "file"));
  {
    const PendingFile abandoned(scratch / "file");
    ASSERT_TRUE(replace_file(abandoned.path(), "half"));
  }
  EXPECT_EQ(read_file(scratch / "file"), "old");
  EXPECT_THAT(list_folder(scratch.path()).value(), testing::ElementsAre(scratch / "file"));
}

TEST(Files, IsWithinLooksThroughDotsAndLinks) {
  const ScratchFolder scratch;
  ASSERT_TRUE(make_folder(scratch / "scope") && make_folder(scratch / "scope2"));
  std::filesystem::create_directory_symlink(scratch / "scope2", scratch / "scope/link");

  const std::pair<const char*, bool> cases[] = {
      {"scope", true},
      {"scope/new/deeper", true},
      {"scope2/../scope/a", true},
      {"scope2/a", false},
      {"scope/../scope2", false},
      {"scope/link/a", false},
      {"scope/link/../a", false},
      {"scope/new/../link/a", false},
      {"scope/new/../../a", false},
  };
  for (const auto& [path, within] : cases) {
    EXPECT_EQ(is_within(scratch / path, scratch / "scope/"), within) << path;
  }
}

TEST(Files, WithLinksRefusedNothingBehindOneExists) {
  const ScratchFolder scratch;
  ASSERT_TRUE(make_folder(scratch / "there") && replace_file(scratch / "there/a", "a"));
  std::filesystem::create_directory_symlink(scratch / "there", scratch / "link");

  EXPECT_TRUE(path_exists(scratch / "there/a", Links::kRefused));
  EXPECT_FALSE(path_exists(scratch / "link/a", Links::kRefused));
  EXPECT_FALSE(path_exists(scratch / "there/b", Links::kRefused));
  EXPECT_FALSE(path_exists("there/a", Links::kRefused));
  EXPECT_TRUE(path_exists(scratch / "link/a"));
}

TEST(Files, ACopyWithLinksRefusedTakesNothingBehindOne) {
  const ScratchFolder scratch;
  ASSERT_TRUE(make_folder(scratch / "there") && replace_file(scratch / "there/a", "a"));
  std::filesystem::create_directory_symlink(scratch / "there", scratch / "link");

  EXPECT_FALSE(replace_with_copy(scratch / "link/a", scratch / "copy", Links::kRefused));
  EXPECT_FALSE(path_exists(scratch / "copy"));
  ASSERT_TRUE(replace_with_copy(scratch / "there/a", scratch / "copy", Links::kRefused));
  EXPECT_EQ(read_file(scratch / "copy"), "a");
}

}  // namespace
}  // namespace korvo
