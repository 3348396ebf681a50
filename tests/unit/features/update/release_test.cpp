#include "features/update/release.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "features/update/offer.h"

namespace korvo::update {
namespace {

using namespace std::chrono_literals;

std::string manifest(const char* version, const char* platform = "linux-x86_64") {
  return Json{{"version", version}, {"platforms", {{platform, {{"url", "u"}, {"signature", "s"}}}}}}
      .dump();
}

TEST(Release, OnlyANewerVersionIsFound) {
  const std::pair<const char*, bool> cases[] = {
      {"1.2.9", true},  {"1.10.0", true}, {"v2.0.0", true},        {"1.3.0-beta.1", true},
      {"1.2.8", false}, {"1.2.7", false}, {"1.2.8-beta.1", false}, {"1.2.8+7", false},
  };
  for (const auto& [version, newer] : cases) {
    EXPECT_EQ(find_newer_release(manifest(version), "1.2.8").value().has_value(), newer) << version;
  }
}

TEST(Release, AManifestThatCannotBeUsedIsAFailure) {
  for (const std::string& text : {std::string("<html>"), std::string("[]"), manifest("latest"),
                                  manifest("2.0.0", "windows-x86_64"),
                                  std::string(R"({"version": "2.0.0", "platforms": 1})")}) {
    EXPECT_FALSE(find_newer_release(text, "1.2.8")) << text;
  }
}

TEST(Release, TheSignatureMustNameTheVersionAndTheFile) {
  const Release release{.version = "2.0.0", .url = "https://host/korvo-2.0.0.tar.gz?mirror=1"};
  const std::pair<const char*, bool> cases[] = {
      {"timestamp:1\tfile:korvo-2.0.0.tar.gz\tversion:2.0.0", true},
      {"version:v2.0.0 file:korvo-2.0.0.tar.gz", true},
      {"timestamp:1\tfile:korvo-2.0.0.tar.gz", false},
      {"file:korvo-2.0.0.tar.gz\tversion:1.2.0", false},
      {"file:korvo-2.0.0.tar.gz\tversion:2.0.0.1", false},
      {"file:korvo-1.2.0.tar.gz\tversion:2.0.0", false},
      {"version:2.0.0", false},
      {"", false},
  };
  for (const auto& [comment, holds] : cases) {
    EXPECT_EQ(check_signed_release(comment, release).has_value(), holds) << comment;
  }
}

TEST(Offer, FollowsTheTypeTheUsersAnswerAndTheFrequency) {
  const Json seen = {{"version", "2.0.0"}};
  const Json skipped = {{"version", "2.0.0"}, {"skip", true}};
  const Json skipped_older = {{"version", "1.9.0"}, {"skip", true}};
  const struct {
    const char* type;
    const char* frequency;
    Json stored;
    Elapsed since_closed;
    Offer offer;
  } cases[] = {
      {"normal", "week", nullptr, 0ms, Offer::kWindow},
      {"normal", "week", skipped_older, 0ms, Offer::kWindow},
      {"normal", "time", skipped, 999h, Offer::kNone},
      {"normal", "time", seen, 0ms, Offer::kWindow},
      {"normal", "day", seen, 24h - 1ms, Offer::kNone},
      {"normal", "day", seen, 24h, Offer::kWindow},
      {"normal", "week", seen, 168h - 1ms, Offer::kNone},
      {"normal", "week", seen, 168h, Offer::kWindow},
      {"normal", "sometimes", seen, 0ms, Offer::kWindow},
      {"force", "week", seen, 0ms, Offer::kForcedWindow},
      {"quietForce", "week", seen, 0ms, Offer::kQuietInstall},
  };
  for (const auto& each : cases) {
    const Release release{
        .version = "2.0.0", .type_name = each.type, .pop_frequency = each.frequency};
    EXPECT_EQ(choose_offer(release, each.stored, each.since_closed), each.offer)
        << "case " << &each - cases;
  }
}

}  // namespace
}  // namespace korvo::update
