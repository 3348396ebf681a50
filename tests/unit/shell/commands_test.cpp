#include "shell/commands.h"

#include <gmock/gmock.h>

namespace korvo {
namespace {

std::string call(const Commands& commands, const std::string& name, const char* arguments) {
  std::string answer = "unanswered";
  commands.invoke_handler(name, {"pin"}, Json::parse(arguments), [&](Result<Json> result) {
    answer = result ? result->dump() : result.error();
  });
  return answer;
}

TEST(Commands, DecodesStrictlyAndNamesTheFirstBadArgument) {
  Commands commands;
  commands.sync("c", {"x", "from", "list"},
                [](std::uint32_t x, Caller caller, std::optional<std::string> from,
                   std::vector<double> list) {
                  return Json{x, caller.label, from.value_or("none"), list};
                });

  const std::pair<const char*, const char*> cases[] = {
      {R"({"x": 4294967295, "from": null, "list": [1], "extra": 1})",
       R"([4294967295,"pin","none",[1.0]])"},
      {R"({"from": 5})", "invalid args `x` for command `c`: command c missing required key x"},
      {R"([1])", "invalid args `x` for command `c`: command c missing required key x"},
      {R"({"x": 1.5})", "invalid args `x` for command `c`: invalid type: floating point `1.5`"},
      {R"({"x": -1})", "invalid args `x` for command `c`: invalid value: integer `-1`"},
      {R"({"x": 4294967296})", "invalid args `x` for command `c`: invalid value"},
      {R"({"x": 1, "from": 5})", "invalid args `from` for command `c`: invalid type"},
      {R"({"x": 1, "list": [1, "2"]})", "invalid args `list` for command `c`: invalid type"},
  };
  for (const auto& [arguments, answer] : cases) {
    EXPECT_THAT(call(commands, "c", arguments), testing::StartsWith(answer));
  }
  EXPECT_EQ(call(commands, "C", "{}"), "Command C not found");
}

TEST(Commands, FailuresAndExceptionsBecomeRejections) {
  Commands commands;
  commands.sync("throws", {}, [] { throw std::runtime_error("thrown"); });
  commands.async("fails", {}, [](Reply<int> reply) { reply(fail("failed")); });
  commands.async("succeeds", {}, [](Reply<> reply) { reply({}); });

  // The library's words go to the log, not to the page.
  EXPECT_EQ(call(commands, "throws", "{}"), "Command throws failed");
  EXPECT_EQ(call(commands, "fails", "{}"), "failed");
  EXPECT_EQ(call(commands, "succeeds", "null"), "null");
}

}  // namespace
}  // namespace korvo
