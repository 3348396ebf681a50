#include "features/recording/recorder_queue.h"

#include <gmock/gmock.h>

#include "support/event_loop.h"
#include "support/scratch_folder.h"

namespace korvo::recording {
namespace {

TEST(RecorderQueueThreads, CarriesOperationsOutInOrderEvenWhenItsOwnerLetsGo) {
  const ScratchFolder scratch;
  Tasks tasks;
  auto queue = std::make_shared<RecorderQueue>(tasks, RecordingRequest{.folder = scratch.path()});
  // Unguarded, like the recorder's own state.
  int carried_out = 0;
  std::vector<int> answers;
  for (int i = 0; i < 5; ++i) {
    queue->run(
        [&](ScreenRecorder& recorder) {
          recorder.cancel_recording();
          return Result<int>(++carried_out);
        },
        [&](Result<int> answer) { answers.push_back(*answer); });
  }
  queue->cancel_now();
  queue.reset();

  EXPECT_TRUE(run_until([&] { return answers.size() == 5; }));
  EXPECT_THAT(answers, testing::ElementsAre(1, 2, 3, 4, 5));
}

}  // namespace
}  // namespace korvo::recording
