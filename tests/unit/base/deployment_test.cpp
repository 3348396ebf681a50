#include "base/deployment.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "support/scratch_folder.h"

namespace korvo {
namespace {

TEST(Deployment, TheUsersFileOverridesOnlyWithSecureAddresses) {
  const ScratchFolder scratch;
  ASSERT_TRUE(replace_file(scratch / "deployment.json", R"({
    "apiHost": "https://api.example/", "staticHost": "http://127.0.0.1:81",
    "bucketHost": "http://127.0.0.1.example", "analyticsHost": "file:///etc", "websiteUrl": 5})"));

  const auto deployment = Deployment::load(scratch / "deployment.json");
  EXPECT_EQ(deployment.api_host, "https://api.example");
  EXPECT_EQ(deployment.static_host, "http://127.0.0.1:81");
  EXPECT_EQ(deployment.bucket_host + deployment.analytics_host + deployment.website_url, "");
  EXPECT_EQ(deployment.report_key.size(), 8);
}

}  // namespace
}  // namespace korvo
