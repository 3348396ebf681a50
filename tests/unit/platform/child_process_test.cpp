#include "platform/child_process.h"

#include <csignal>
#include <future>

#include <gtest/gtest.h>

namespace korvo::platform {
namespace {

std::unique_ptr<ChildProcess> start_script(const std::string& script) {
  return start_child({.program = "/bin/sh", .arguments = {"-c", script}, .keep_input_open = true})
      .value();
}

TEST(ChildProcess, GetsItsArgumentsUntouchedAndReportsOutputAndExitCode) {
  std::string output;
  const auto child = start_child({
      .program = "/bin/sh",
      .arguments = {"-c", R"(cat; echo ignored; printf %s "$1" >&2; exit 3)", "sh", "a 'b' $c;"},
      .on_error_output = [&](std::string_view text) { output += text; },
  });
  EXPECT_EQ(child.value()->wait(), 3);
  EXPECT_EQ(output, "a 'b' $c;");
}

TEST(ChildProcess, AMissingProgramFailsToStart) {
  EXPECT_FALSE(start_child({.program = "/no/such/program"}));
  EXPECT_FALSE(start_child({}));
}

TEST(ChildProcess, WritingToOneThatEndedIsAnErrorAndNoSignal) {
  const auto child = start_script("exit 0");
  child->wait();
  EXPECT_EQ(child->write_input("q\n"), std::errc::broken_pipe);
}

TEST(ChildProcess, OutlivesTheThreadThatStartedIt) {
  const auto child = std::async(std::launch::async, start_script, "read code; exit $code").get();
  EXPECT_EQ(child->wait_for(std::chrono::milliseconds(50)), std::nullopt);
  EXPECT_FALSE(child->write_input("7\n"));
  EXPECT_EQ(child->wait(), 7);
}

TEST(ChildProcess, IsKilledAndReapedWithItsObject) {
  auto child = start_script("exec sleep 600");
  const int id = child->id();
  child.reset();
  EXPECT_EQ(kill(id, 0), -1);
}

}  // namespace
}  // namespace korvo::platform
