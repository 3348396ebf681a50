#include "shell/asset_table.h"

#include <gtest/gtest.h>

namespace korvo {
namespace {

// A brotli stream of one stored block.
std::string stored(const std::string& bytes) {
  const std::size_t header = (bytes.size() - 1) << 4 | 1 << 20;
  return std::string{char(header), char(header >> 8), char(header >> 16)} + bytes + '\3';
}

TEST(AssetTable, FallsBackToThePageOfThatNameAndThenToTheMainPage) {
  const std::string main = stored("main");
  const std::string preview = stored("preview");
  const std::string script = stored(std::string(10'000, 'x'));
  const AssetTable table{{"/index.html", main},
                         {"/preview.html", preview},
                         {"/assets/a.js", script},
                         {"/broken.html", "junk"}};

  const std::pair<const char*, const char*> cases[] = {
      {"", "main"},
      {"/", "main"},
      {"/shortcut", "main"},
      {"/assets", "main"},
      {"/broken", "main"},
      {"/preview", "preview"},
      {"/preview.html/", "preview"},
      {"/preview%2Ehtml", "preview"},
  };
  for (const auto& [path, page] : cases) {
    const Asset asset = find_asset(table, path).value();
    EXPECT_EQ(asset.bytes, page) << path;
    EXPECT_EQ(asset.content_type, "text/html");
  }
  const Asset asset = find_asset(table, "/assets/a.js").value();
  EXPECT_EQ(asset.bytes.size(), 10'000);
  EXPECT_EQ(asset.content_type, "text/javascript");
}

}  // namespace
}  // namespace korvo
