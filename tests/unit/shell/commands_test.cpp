#include "shell/commands.h"

#include <gmock/gmock.h>

#include "shell/permissions.h"
#include "support/scratch_folder.h"

namespace korvo {
namespace {

std::string call(const Commands& commands, const std::string& name, const char* arguments) {
  std::string answer = "unanswered";
  const auto handle = commands.decode_request(name, {"pin"}, arguments, [&](Result<Json> result) {
    answer = result ? result->dump() : result.error();
  });
  if (answer != "unanswered") return "answered while decoding";
  handle();
  return answer;
}

const FileScope kNoFiles;

TEST(Commands, DecodesStrictlyAndNamesTheFirstBadArgument) {
  Commands commands{kNoFiles};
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
  Commands commands{kNoFiles};
  commands.sync("throws", {}, [] { throw std::runtime_error("thrown"); });
  commands.async("fails", {}, [](Reply<int> reply) { reply(fail("failed")); });
  commands.async("succeeds", {}, [](Reply<> reply) { reply({}); });

  // The library's words go to the log, not to the page.
  EXPECT_EQ(call(commands, "throws", "{}"), "Command throws failed");
  EXPECT_EQ(call(commands, "fails", "{}"), "failed");
  EXPECT_EQ(call(commands, "succeeds", "null"), "null");
}

TEST(Commands, APathForTheScopeComesResolvedOrWithItsRefusal) {
  const ScratchFolder outside;
  const ScratchFolder folder;
  std::filesystem::create_directory(folder / "sub");
  std::filesystem::create_directory_symlink(outside.path(), folder / "link");
  FileScope scope;
  scope.allow_folder_in_fs_scope(folder.path());
  Commands commands{scope};
  commands.sync("c", {"path"}, [](PathInScope path) {
    return path.resolved ? path.resolved->string() : path.resolved.error();
  });
  const auto with_path = [&](const std::string& path) {
    return call(commands, "c", Json{{"path", path}}.dump().c_str());
  };

  // What the handler answers is quoted; a refusal while decoding is not.
  const auto quoted = [](const std::string& text) { return Json(text).dump(); };
  const std::string inside = (folder / "a.png").string();
  const std::string through_link = (folder / "link/a.png").string();
  const std::pair<std::string, std::string> cases[] = {
      {inside, quoted(inside)},
      {(folder / "sub/../a.png").string(), quoted(inside)},
      {through_link, quoted("forbidden path: " + through_link)},
      {inside + "/../../x", quoted("forbidden path: " + inside + "/../../x")},
      {"a.png", quoted("forbidden path: a.png")},
      {"", quoted("forbidden path: ")},
      {inside + std::string(1, '\0'),
       "invalid args `path` for command `c`: invalid value: string, expected a path"},
  };
  for (const auto& [path, answer] : cases) EXPECT_EQ(with_path(path), answer) << path;
}

}  // namespace
}  // namespace korvo
