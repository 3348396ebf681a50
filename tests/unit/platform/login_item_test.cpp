#include "platform/login_item.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/scratch_folder.h"

namespace korvo::platform {
namespace {

TEST(LoginItem, QuotesAnyPathAndNoticesWhenTheDesktopSwitchesItOff) {
  const ScratchFolder config;
  const Path entry = config / "autostart/korvo-screenshot.desktop";
  const auto item = make_login_item(config.path());

  ASSERT_TRUE(item->enable("/my apps/100%/$x\"\n\\/korvo", "--autostart"));
  const std::string text = read_file(entry).value();
  EXPECT_THAT(text, testing::HasSubstr(R"(Exec="/my apps/100%%/\\$x\\"\n\\\\/korvo" --autostart)"));
  EXPECT_TRUE(item->is_enabled());

  ASSERT_TRUE(replace_file(entry, text + "Hidden=true\n"));
  EXPECT_FALSE(item->is_enabled());
}

}  // namespace
}  // namespace korvo::platform
