#include "shell/page_policy.h"

#include <gtest/gtest.h>

namespace korvo {
namespace {

const std::string kPage =
    R"(<head><meta http-equiv="Content-Security-Policy" content="connect-src 'self' %apiHost% %staticHost%"></head>)"
    R"(<body>%apiHost%</body>)";

std::string policy_with(const Deployment& deployment) {
  const std::string page = with_service_origins(kPage, service_origins(deployment));
  const auto start = page.find("content=\"") + 9;
  return page.substr(start, page.find('"', start) - start) + " | " +
         page.substr(page.find("<body>"));
}

TEST(PagePolicy, NamesEachServiceByItsOriginAloneAndNothingThatCouldEndTheSource) {
  const struct {
    std::string api_host;
    std::string policy;
  } kCases[] = {
      {"https://api.example.com/base/path?q=1", "connect-src 'self' https://api.example.com "},
      {"http://127.0.0.1:8123", "connect-src 'self' http://127.0.0.1:8123 "},
      {"", "connect-src 'self'  "},
      {"https://a.example.com;script-src *", "connect-src 'self'  "},
      {"https://a'b.example.com", "connect-src 'self'  "},
      {"ftp://files.example.com", "connect-src 'self'  "},
  };
  for (const auto& [api_host, policy] : kCases) {
    // Only the policy is filled in: the same text elsewhere in the page is left alone.
    EXPECT_EQ(policy_with({.api_host = api_host}), policy + " | <body>%apiHost%</body>")
        << api_host;
  }
}

}  // namespace
}  // namespace korvo
