#include "features/recording/failure_words.h"

#include <gtest/gtest.h>

namespace korvo::recording {
namespace {

TEST(FailureWords, SaysTheSystemsReasonsInTheUsersWordsAndPassesOnTheRest) {
  const struct {
    const char* reason;
    const char* told;
  } cases[] = {
      {"FFmpeg exit code 1: [out#0/mp4 @ 0x5581] Error opening output /x/segment_000.mp4: No "
       "space left on device",
       "磁盘空间不足"},
      {"Permission denied", "没有写入录屏目录的权限"},
      {"未找到麦克风设备: A", "未找到麦克风设备: A"},
  };
  for (const auto& [reason, told] : cases) EXPECT_EQ(in_user_words(reason), told) << reason;
}

}  // namespace
}  // namespace korvo::recording
