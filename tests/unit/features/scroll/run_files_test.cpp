#include "features/scroll/run_files.h"

#include <atomic>

#include <gtest/gtest.h>

#include "imaging/codec.h"
#include "support/event_loop.h"
#include "support/pictures.h"
#include "support/scratch_folder.h"

namespace korvo::scroll {
namespace {

TEST(RunFilesThreads, EndOnTheLatestPictureAndLeaveNothingBehind) {
  const ScratchFolder scratch;
  const Folders folders = scratch.folders();
  const Path file = folders.scroll_screenshot() / "screen_scroll.png";
  const auto frame_at = [](int position) { return coordinate_picture({0, position, 32, 40}); };
  std::atomic<int> writes = 0;
  {
    RunFiles files(folders, {32, 340}, [&] { ++writes; });
    LongPicture picture(imaging::share(frame_at(0)));
    for (int position = 10; position <= 300; position += 10) {
      picture.direct_shift_stitch(frame_at(position), position, 15);
      files.post(picture);
    }
    const imaging::Image page = coordinate_picture({0, 0, 32, 340});
    EXPECT_TRUE(run_until([&] { return writes > 0 && imaging::load(file) == page; }));
    // Still being written when the run ends.
    files.post(picture);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folders.scroll_screenshot()));
}

}  // namespace
}  // namespace korvo::scroll
