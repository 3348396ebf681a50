#include "features/screenshot/delivery.h"

#include <optional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/store.h"
#include "base/tasks.h"
#include "features/screenshot/thumbnail.h"
#include "imaging/codec.h"
#include "shell/clipboard.h"
#include "shell/permissions.h"
#include "support/event_loop.h"
#include "support/pictures.h"
#include "support/scratch_folder.h"
#include "windows/messages.h"

namespace korvo::screenshot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct BusyClipboard : Clipboard {
  int refusals = 0;
  int attempts = 0;
  std::string content;

  Result<> write_png(const QByteArray& png) override {
    if (++attempts <= refusals) return fail("busy");
    content = png.toStdString();
    return {};
  }
  Result<> write_text(std::string_view) override { return fail("unexpected"); }
  Result<> write_file(const Path&) override { return fail("unexpected"); }
};

struct RecordedMessages : Messages {
  std::vector<std::string> toasts;

  void show_toast_window(ToastData toast) override { toasts.push_back(toast.message); }
  void show_modal_window(const std::string&, ModalData) override {}
};

class DeliveryTest : public testing::Test {
 protected:
  Result<> wait_for(const std::function<void(Reply<>)>& start) {
    std::optional<Result<>> outcome;
    start([&](Result<> result) { outcome = result; });
    return run_until([&] { return outcome.has_value(); }) ? *outcome : fail("never answered");
  }

  Result<> copy(const Path& auto_save_path) {
    return wait_for(
        [&](Reply<> done) { delivery.copy(image, Delivery::Target::own(auto_save_path), done); });
  }

  Result<> save_as(imaging::SharedImage what, const Path& file) {
    const PathInScope chosen{file, scope.check(file)};
    return wait_for([&](Reply<> done) { delivery.save_as(what, chosen, done); });
  }

  const ScratchFolder scratch;
  const Folders folders = scratch.folders();
  const imaging::SharedImage image = imaging::share(coordinate_picture({0, 0, 400, 300}));
  const Path gallery_file = scratch / "new/Shots/17.png";
  Store store{scratch / "store.json"};
  Tasks tasks;
  BusyClipboard clipboard;
  RecordedMessages messages;
  std::vector<std::string> announced;
  FileScope scope;
  Delivery delivery{{folders, tasks, store, clipboard, messages,
                     [this](const std::string& name) { announced.push_back(name); }}};
};

TEST_F(DeliveryTest, ACopyIsKeptInTheGalleryOnlyWhenAskedFor) {
  ASSERT_TRUE(copy(gallery_file));
  EXPECT_EQ(imaging::decode(clipboard.content), *image);
  EXPECT_FALSE(path_exists(gallery_file));

  store.set_store_value("copy_auto_save", true);
  ASSERT_TRUE(copy(gallery_file));
  EXPECT_EQ(imaging::load(gallery_file), *image);
  EXPECT_EQ(imaging::read_size(folders.thumbnails() / "17.png"), (PhysicalSize{228, 171}));
  EXPECT_THAT(announced, ElementsAre("17.png"));
  EXPECT_THAT(messages.toasts, ElementsAre("已复制到剪贴板", "已复制到剪贴板"));
}

TEST_F(DeliveryTest, ABusyClipboardIsAskedAgain) {
  clipboard.refusals = 3;
  EXPECT_TRUE(copy({}));
  EXPECT_EQ(clipboard.attempts, 4);
  EXPECT_THAT(messages.toasts, ElementsAre("已复制到剪贴板"));
}

TEST_F(DeliveryTest, AClipboardThatKeepsRefusingFailsTheCopy) {
  store.set_store_value("copy_auto_save", true);
  clipboard.refusals = 100;
  EXPECT_EQ(copy(gallery_file), fail("busy"));
  EXPECT_EQ(clipboard.attempts, 21);
  EXPECT_THAT(messages.toasts, IsEmpty());
  EXPECT_FALSE(path_exists(gallery_file));
}

TEST_F(DeliveryTest, AnUnwritableGalleryFailsTheSaveButNotTheCopy) {
  store.set_store_value("copy_auto_save", true);
  ASSERT_TRUE(replace_file(scratch / "new", "a file where the folder should be"));
  EXPECT_TRUE(copy(gallery_file));
  EXPECT_THAT(messages.toasts, ElementsAre("已复制到剪贴板", "保存失败"));
  EXPECT_THAT(announced, IsEmpty());
}

TEST_F(DeliveryTest, AFailedSaveKeepsTheFileItWouldReplace) {
  const Path file = scratch / "chosen/a.png";
  store.set_store_value("manual_save_path", file.parent_path().string());
  ASSERT_TRUE(save_as(image, file));
  EXPECT_FALSE(save_as(imaging::share({}), file));

  EXPECT_EQ(imaging::load(file), *image);
  EXPECT_THAT(*list_folder(file.parent_path()), ElementsAre(file));
  EXPECT_THAT(messages.toasts, ElementsAre("已保存"));
  EXPECT_FALSE(path_exists(folders.thumbnails()));
}

TEST_F(DeliveryTest, SaveAsWritesOnlyIntoTheManualFolderOrAChosenFile) {
  const Path file = scratch / "elsewhere/a.png";
  store.set_store_value("manual_save_path", (scratch / "chosen").string());
  EXPECT_FALSE(save_as(image, file));
  EXPECT_FALSE(path_exists(file));

  scope.allow_chosen_path(file);
  EXPECT_TRUE(save_as(image, file));
  EXPECT_FALSE(save_as(image, scratch / "elsewhere/b.png"));
}

TEST(Thumbnail, FitsTheTileButKeepsStripsLegible) {
  const std::pair<PhysicalSize, PhysicalSize> cases[] = {
      {{1920, 1080}, {228, 128}}, {{1000, 1000}, {176, 176}}, {{228, 176}, {228, 176}},
      {{3000, 500}, {528, 88}},   {{500, 3000}, {114, 684}},  {{100, 50}, {100, 50}},
      {{5000, 10}, {5000, 10}},   {{1, 50000}, {1, 50000}},
  };
  for (const auto& [image, thumbnail] : cases) {
    EXPECT_EQ(thumbnail_size(image), thumbnail) << image.width << "x" << image.height;
  }
}

}  // namespace
}  // namespace korvo::screenshot
