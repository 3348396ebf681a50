#include "features/video_export/production.h"

#include <map>
#include <optional>

#include <gmock/gmock.h>

#include "features/video_export/colour_clip.h"
#include "features/video_export/recording_folder.h"
#include "ffmpeg/probe.h"
#include "imaging/codec.h"
#include "support/scratch_folder.h"

namespace korvo::video_export {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class Production : public testing::Test {
 protected:
  Production() {
    for (const Path& made : {folder / "covers", overlays, stickers})
      std::filesystem::create_directories(made);
    make_colour_clip(record, 8);
  }

  Order order_of(Edit edit) const {
    return {system_ffmpeg(),        folder, std::move(edit), stickers, gallery,
            scratch / "Thumbnails", 42};
  }

  Path rendered(Edit edit) const {
    const auto product = produce(order_of(std::move(edit)));
    EXPECT_TRUE(product) << product.error();
    return product.value().file;
  }

  // Among the recording's own overlays, unless another folder is named.
  std::string picture(const std::string& name, const std::string& source,
                      std::optional<Path> in = {}) const {
    return ffmpeg_into(in.value_or(overlays) / name, {"-f", "lavfi", "-i", source, "-update", "1"});
  }

  std::map<Path, std::string> all_files() const {
    std::map<Path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.path())) {
      if (entry.is_regular_file()) files[entry.path()] = read_file(entry.path()).value();
    }
    return files;
  }

  ScratchFolder scratch;
  Path folder = scratch / "it's 100%d" / "1";
  Path record = folder / "record.mp4";
  Path overlays = folder / "overlays";
  Path stickers = scratch / "Assets" / "overlays";
  Path gallery = scratch / "gallery %d";
};

TEST_F(Production, TrimsPictureAndSoundWithAndWithoutOverlays) {
  Edit edit{.start = 0s, .end = 3s, .crop_adjusted = true};
  for (int round = 0; round < 2; ++round) {
    const Path video = rendered(edit);
    EXPECT_EQ(frame_colours(video), each(30, "012"));
    EXPECT_EQ(loudness(video), "#..");
    edit.overlays.push_back({picture("dot.png", "color=white:s=8x8:d=0.04"), 0, 0, 8, 8, 0});
  }
  EXPECT_EQ(frame_colours(rendered({.start = 6.5s, .end = 99s, .crop_adjusted = true})),
            each(15, "677"));
}

TEST_F(Production, ChangesTheSpeedOfTheTrimmedRange) {
  const Overlay dot{picture("dot.jpg", "color=white:s=8x8:d=0.04", stickers), 0, 0, 8, 8, 0};
  for (const auto& overlays : {std::vector<Overlay>{}, {dot}}) {
    for (const auto& [speed, frames] : {std::pair{2.F, 5U}, {5.F, 2U}, {0.5F, 20U}}) {
      const Path gif =
          rendered({.format = "GIF", .start = 2s, .end = 6s, .speed = speed, .overlays = overlays});
      EXPECT_EQ(gif.filename(), "42.gif");
      EXPECT_EQ(frame_colours(gif), each(frames, "2345")) << speed << describe(overlays);
    }
  }
}

TEST_F(Production, StoresTheRepeatsAfterTheFirstPlay) {
  const auto stored_repeats = [&](bool infinite, std::uint32_t plays) {
    const Edit edit{.format = "gif", .end = 1s, .loop_count = plays, .is_infinite_loop = infinite};
    const std::string gif = read_file(rendered(edit)).value();
    const size_t extension = gif.find("NETSCAPE2.0");
    return extension == std::string::npos ? -1 : gif[extension + 13];
  };
  EXPECT_EQ(stored_repeats(true, 3), 0);
  EXPECT_EQ(stored_repeats(false, 1), -1);
  EXPECT_EQ(stored_repeats(false, 3), 2);
}

TEST_F(Production, GivesTheLongerSideTheChosenResolution) {
  const std::pair<const char*, PhysicalSize> cases[] = {
      {"400x400", {320, 320}}, {"1000x566", {320, 182}}, {"90x160", {180, 320}}};
  for (const auto& [source, size] : cases) {
    make_colour_clip(record, 1, source);
    const Path gif = rendered({.format = "gif", .end = 1s, .resolution = "320"});
    EXPECT_EQ(ffmpeg::get_video_dimensions(system_ffmpeg(), gif), size) << source;
  }
}

TEST_F(Production, ScalesAnOverlayToItsBoxAndTurnsItAboutTheCentre) {
  // White with a red left half, in a box of 40 x 20 around (80, 40).
  const auto flag = picture("flag.png", "color=white:s=400x200:d=0.04,drawbox=w=200:c=red:t=fill");
  const Path video = rendered({.end = 0.5s, .overlays = {{flag, 60, 30, 40, 20, 90}}});
  const auto line = [&](const std::string& crop) {
    return colours_of(video, "trim=end_frame=1,format=rgb24,crop=" + crop);
  };
  EXPECT_EQ(line("1:80:80:0"), each(20, "0170"));
  EXPECT_EQ(line("60:1:50:50"), each(20, "070"));
}

TEST_F(Production, RunsAnAnimatedStickerForTheWholeClip) {
  const auto blink = ffmpeg_into(
      overlays / "blink.gif",
      {"-f", "lavfi", "-i", "color=red:s=8x8:r=2:d=1,drawbox=c=blue:t=fill:enable='n'"});
  Edit edit{.start = 5s, .end = 8s, .overlays = {{blink, 140, 70, 20, 20, 0}}};
  const std::string frames = frame_colours(rendered(edit));
  EXPECT_EQ(frames.size(), 90U);
  EXPECT_THAT(frames, testing::MatchesRegex("(1{14,16}4{14,16}){3}"));

  edit.format = "gif";
  edit.speed = 0.5;
  const std::string slowed = frame_colours(rendered(edit));
  EXPECT_EQ(slowed.size(), 60U);
  EXPECT_THAT(slowed, testing::MatchesRegex("(1{9,11}4{9,11}){3}"));
}

TEST_F(Production, SavesAnUntouchedVideoAsItIsAndThenGivesUpTheRecording) {
  const auto original = read_file(record);
  const Order order = order_of({.end = 8s, .speed = 2, .resolution = "320"});
  const Product product = produce(order).value();
  EXPECT_EQ(read_file(gallery / "42.mp4"), original);
  EXPECT_TRUE(is_file(record));

  conclude(order, product);
  EXPECT_EQ(list_in_gallery(order, product), "42_8s.png");
  EXPECT_FALSE(path_exists(folder));
  EXPECT_EQ(imaging::read_size(scratch / "Thumbnails/42_8s.png"), (PhysicalSize{228, 128}));
}

TEST_F(Production, MakesAThumbnailOfAClipUnderASecond) {
  const Order order = order_of({.format = "gif", .end = 0.3s});
  EXPECT_EQ(list_in_gallery(order, produce(order).value()), "42_gif.png");
}

TEST_F(Production, WithoutAutomaticSavingKeepsOnlyTheResultInTheRecordingFolder) {
  Order order = order_of({.end = 8s});
  order.gallery.reset();
  conclude(order, produce(order).value());
  EXPECT_THAT(list_folder(folder).value(), ElementsAre(record));

  order.edit.format = "gif";
  conclude(order, produce(order).value());
  EXPECT_THAT(list_folder(folder).value(), ElementsAre(folder / "42.gif"));
}

TEST_F(Production, ChangesNoFileWhenItFailsOrIsWithdrawn) {
  ASSERT_TRUE(replace_file(overlays / "broken.png", "no picture"));
  std::filesystem::resize_file(picture("frameless.gif", "color=s=8x8:d=0.04"), 800);
  const auto before = all_files();
  const auto with_overlay = [](const std::string& path) {
    return Edit{.end = 1s, .overlays = {{path, 0, 0, 8, 8, 0}}};
  };
  const std::pair<Edit, const char*> failures[] = {
      {{.end = 1s, .play_order = PlayOrder::kBoomerang}, "视频文件不存在: "},
      {{.start = 9s, .end = 10s, .crop_adjusted = true}, "无效的时间范围"},
      {{.format = "nosuch", .end = 1s}, "裁剪视频失败: "},
      {with_overlay(overlays / "broken.png"), "贴图文件已损坏"},
      {with_overlay(overlays / "frameless.gif"), "贴图文件已损坏"},
      {with_overlay(record), "贴图文件不在贴图目录中"},
      {with_overlay("concat:" + record.string()), "贴图文件不存在"},
      {with_overlay("/dev/zero"), "贴图文件不存在"},
  };
  for (const auto& [edit, message] : failures) {
    const auto product = produce(order_of(edit));
    ASSERT_FALSE(product) << message;
    EXPECT_THAT(product.error(), HasSubstr(message));
  }
  for (const char* format : {"mp4", "gif"}) {
    Order order = order_of({.format = format, .end = 1s});
    withdraw(order, produce(order).value());
    order.gallery.reset();
    withdraw(order, produce(order).value());
  }
  EXPECT_TRUE(all_files() == before);
}

TEST_F(Production, RefusesARecordingThatIsCutShort) {
  std::filesystem::resize_file(record, std::filesystem::file_size(record) * 2 / 3);
  EXPECT_FALSE(produce(order_of({.end = 8s})));
  EXPECT_FALSE(produce(order_of({.format = "gif", .end = 8s})));
}

TEST(Edit, RefusesMeaninglessValues) {
  const Edit refused[] = {
      {.format = "", .end = 1s}, {.format = "mp4/../x", .end = 1s},
      {.start = -1s, .end = 1s}, {.start = 1s, .end = 1s},
      {.end = 1s, .speed = 0},   {.end = 1s, .overlays = {{"/a.png", 0, 0, 0, 8, 0}}},
  };
  for (const Edit& edit : refused) EXPECT_FALSE(validate(edit)) << &edit - refused;
  EXPECT_TRUE(validate({.format = "MP4", .end = 1s, .speed = 0.1F}));
}

TEST(RecordingFolder, IsADirectChildOfTheRecordings) {
  const ScratchFolder scratch;
  const Path recordings = scratch / "ScreenRecordings";
  std::filesystem::create_directories(recordings / "1/covers");
  std::filesystem::create_directories(scratch / "Documents");
  std::filesystem::create_directory_symlink(scratch / "Documents", recordings / "link");

  EXPECT_TRUE(find_recording_folder(recordings, recordings / "1/"));
  for (const char* name : {"", "..", "1/..", "1/covers", "2", "link", "../Documents"}) {
    EXPECT_FALSE(find_recording_folder(recordings, recordings / name)) << name;
  }
}

}  // namespace
}  // namespace korvo::video_export
