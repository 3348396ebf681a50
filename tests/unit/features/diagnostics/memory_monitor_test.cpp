#include "features/diagnostics/memory_monitor.h"

#include <QProcess>

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/event_loop.h"
#include "support/scratch_folder.h"

namespace korvo::diagnostics {
namespace {

using testing::EndsWith;
using testing::StartsWith;

TEST(MemoryMonitor, SeesGrandchildren) {
  QProcess shell;
  shell.start("sh", {"-c", "cat; exit"});
  EXPECT_TRUE(run_until([] {
    return std::ranges::any_of(platform::descendant_processes(), [](const auto& process) {
      return process.name == "cat" && process.resident_bytes > 0;
    });
  }));
  shell.closeWriteChannel();
  shell.waitForFinished();
}

TEST(MemoryMonitor, CutsALargeLogToItsLastThousandLinesBeforeItAppends) {
  const ScratchFolder scratch;
  const Path file = scratch / "memory.log";
  std::string large;
  for (int line = 0; line < 6000; ++line) large += fmt::format("{:<999}\n", line);
  ASSERT_TRUE(replace_file(file, large));

  ASSERT_TRUE(log_memory(file, {{.id = 7, .name = "ffmpeg", .resident_bytes = 3 << 20}}));
  ASSERT_TRUE(log_memory(file, {}));

  const std::string log = read_file(file).value();
  EXPECT_THAT(log, StartsWith("5000 "));
  EXPECT_THAT(log, EndsWith("ffmpeg(7) 3.0 MB\n"));
  EXPECT_EQ(std::ranges::count(log, '\n'), 1001);
}

}  // namespace
}  // namespace korvo::diagnostics
