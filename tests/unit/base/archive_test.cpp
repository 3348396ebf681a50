#include "base/archive.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "base/files.h"
#include "support/scratch_folder.h"
#include "support/zip_archive.h"

namespace korvo {
namespace {

TEST(Archive, UnpacksIntoAnEmptiedFolder) {
  const ScratchFolder scratch;
  const Path folder = scratch / "out";
  ASSERT_TRUE(make_folder(folder / "stale"));
  write_zip(scratch / "a.zip",
            {{"top/bin/tool", "#!/bin/sh", AE_IFREG | 04755}, {"top/a..b", "x"}});

  ASSERT_TRUE(unpack_archive(scratch / "a.zip", folder));

  EXPECT_EQ(list_folder(folder), std::vector{folder / "top"});
  EXPECT_EQ(read_file(folder / "top/a..b"), "x");
  EXPECT_EQ(access((folder / "top/bin/tool").c_str(), X_OK), 0);
  using std::filesystem::perms;
  EXPECT_EQ(status(folder / "top/bin/tool").permissions() & perms::set_uid, perms::none);
}

TEST(Archive, RefusesEntriesThatCouldLeaveTheFolder) {
  const ScratchFolder scratch;
  const Path outside = scratch / "outside";
  for (const ZipEntry& entry : std::vector<ZipEntry>{{"../outside", "x"},
                                                     {"a/../../outside", "x"},
                                                     {outside, "x"},
                                                     {"link", outside, AE_IFLNK | 0777}}) {
    write_zip(scratch / "a.zip", {{"harmless", "x"}, entry});
    EXPECT_FALSE(unpack_archive(scratch / "a.zip", scratch / "out")) << entry.name;
    EXPECT_EQ(list_folder(scratch.path()), std::vector{scratch / "a.zip"}) << entry.name;
  }
}

}  // namespace
}  // namespace korvo
