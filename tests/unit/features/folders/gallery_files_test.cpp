#include "features/folders/gallery_files.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/scratch_folder.h"

namespace korvo::folders {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GalleryFiles : public testing::Test {
 protected:
  GalleryFiles() {
    for (const Path& folder : {gallery.thumbnails, gallery.folder, own, old}) make_folder(folder);
  }

  void add(const std::string& thumbnail, const Path& source = {}) {
    ASSERT_TRUE(replace_file(gallery.thumbnails / thumbnail, "thumbnail"));
    if (!source.empty()) {
      ASSERT_TRUE(replace_file(source, source.filename().string()));
    }
  }

  static std::vector<std::string> names_in(const Path& folder) {
    std::vector<std::string> names;
    const auto entries = list_folder(folder);
    for (const Path& entry : entries.value()) names.push_back(entry.filename());
    return names;
  }

  MoveOutcome gather() {
    const auto note = [&](const MoveProgress& progress) { reported.push_back(progress.current); };
    return gather_gallery(gallery, note, {}).value();
  }

  ScratchFolder scratch;
  Path own = scratch / "own";
  Path old = scratch / "old";
  GalleryLocation gallery{scratch / "thumbnails", scratch / "new", {own}, {old}};
  std::vector<std::size_t> reported;
};

TEST_F(GalleryFiles, PrunesOnlyThumbnailsWhoseFileIsNowhere) {
  add("1.png", gallery.folder / "1.png");
  add("2_gif.png", old / "2.gif");
  add("3_12s.png", own / "3.mp4");
  add("4_12s.png", gallery.folder / "4.gif");
  add(".pending-5.png");

  EXPECT_EQ(prune_thumbnails(gallery)->removed, 1u);
  EXPECT_THAT(names_in(gallery.thumbnails),
              ElementsAre(".pending-5.png", "1.png", "2_gif.png", "3_12s.png"));
}

TEST_F(GalleryFiles, PrunesNothingWhileAFolderIsOutOfReach) {
  add("1.png");
  for (const Path& unplugged : {gallery.folder, old}) {
    remove_tree(unplugged);
    EXPECT_EQ(prune_thumbnails(gallery)->removed, 0u) << unplugged;
    make_folder(unplugged);
  }
}

TEST_F(GalleryFiles, GathersItsOwnFilesAndLeavesForeignOnes) {
  add("1.png", old / "1.png");
  add("2_gif.png", old / "2.gif");
  add("3_5s.png", own / "3.mp4");
  replace_file(old / "holiday.png", "foreign");

  const MoveOutcome outcome = gather();

  EXPECT_THAT(names_in(gallery.folder), ElementsAre("1.png", "2.gif", "3.mp4"));
  EXPECT_THAT(names_in(old), ElementsAre("holiday.png"));
  EXPECT_THAT(reported, ElementsAre(1, 2, 3));
  EXPECT_THAT(outcome.former_folders, IsEmpty());
}

TEST_F(GalleryFiles, NeverOverwritesButFinishesAnInterruptedMove) {
  add("1.png", old / "1.png");
  replace_file(gallery.folder / "1.png", "other");
  add("2.png", old / "2.png");
  replace_with_copy(old / "2.png", gallery.folder / "2.png");

  const MoveOutcome outcome = gather();

  EXPECT_EQ(read_file(gallery.folder / "1.png"), "other");
  EXPECT_THAT(names_in(old), ElementsAre("1.png"));
  EXPECT_EQ(outcome.last.error_count, 1u);
  EXPECT_THAT(outcome.former_folders, ElementsAre(old));
}

TEST_F(GalleryFiles, TheSameFolderUnderAnotherNameMovesNothing) {
  add("1.png", old / "1.png");
  gallery.folder = scratch / "link";
  std::filesystem::create_directory_symlink(old, gallery.folder);

  EXPECT_EQ(gather().last.total, 0u);
  EXPECT_THAT(names_in(old), ElementsAre("1.png"));
}

TEST_F(GalleryFiles, RemembersAnUnpluggedFolderOnlyWhileFilesAreMissing) {
  remove_tree(old);
  add("1.png", gallery.folder / "1.png");
  EXPECT_THAT(gather().former_folders, IsEmpty());
  add("2.png");
  EXPECT_THAT(gather().former_folders, ElementsAre(old));
}

}  // namespace
}  // namespace korvo::folders
