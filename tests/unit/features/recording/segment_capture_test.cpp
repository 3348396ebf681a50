#include "features/recording/segment_capture.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/scratch_folder.h"

namespace korvo::recording {
namespace {

using namespace std::chrono_literals;

constexpr char kStartsWriting[] =
    R"(printf '  Duration: N/A, start: 1700000000.250000, x\n' >&2;)"
    R"(printf '  Duration: N/A, start: 1700000001.000000, x\nframe=1\rOutput #0\n' >&2;)";

// A shell script in the place of ffmpeg; the segment is its $0.
auto start_script(const ScratchFolder& scratch, const std::string& script) {
  const Path file = scratch / "segment";
  return SegmentCapture::start("/bin/sh", {"-c", script, file}, file);
}

TEST(SegmentCapture, AnFfmpegThatDiesAtOnceIsAFailedStart) {
  const ScratchFolder scratch;
  const auto capture = start_script(scratch, "echo 'Cannot open display' >&2; exit 1");
  ASSERT_FALSE(capture);
  EXPECT_THAT(capture.error(), testing::HasSubstr("Cannot open display"));
}

TEST(SegmentCapture, OneThatKeepsWritingIsGivenTheTime) {
  const ScratchFolder scratch;
  const auto capture =
      start_script(scratch, std::string(kStartsWriting) +
                                R"(read q; for i in $(seq 30); do echo >>"$0"; sleep .1; done)");
  EXPECT_EQ(capture.value()->first_frame_at(), Moment(1700000000250ms));
  EXPECT_EQ(capture.value()->finish(2s), 0);
}

TEST(SegmentCapture, OneThatIsBehindGetsToTheMomentOfTheStop) {
  const ScratchFolder scratch;
  const auto capture = start_script(
      scratch,
      std::string(kStartsWriting) +
          R"(for i in 30 60 90; do sleep .1; echo $i >"$0"; printf "frame= $i\r" >&2; done;)"
          "read q");
  capture.value()->catch_up(capture.value()->first_frame_at() + 3s, 30s);
  EXPECT_EQ(read_file(capture.value()->file()), "90\n");
}

TEST(SegmentCapture, OneThatHangsIsKilled) {
  const ScratchFolder scratch;
  const auto capture = start_script(scratch, std::string(kStartsWriting) + "exec sleep 600");
  capture.value()->catch_up(Clock::now(), 50ms);
  EXPECT_EQ(capture.value()->finish(50ms), std::nullopt);
}

}  // namespace
}  // namespace korvo::recording
