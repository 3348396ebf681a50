#include "base/store.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "support/event_loop.h"
#include "support/scratch_folder.h"

namespace korvo {
namespace {

TEST(Store, KeepsValuesAcrossRunsAndTakesOnlyTheAskedKind) {
  const ScratchFolder scratch;
  const Path file = scratch / "new" / "store.json";
  {
    Store store(file);
    EXPECT_FALSE(store.read_from_file());
    store.set_store_value("nothing", nullptr);
    store.set_store_value("text", "true");
    store.set_deferred("unsaved", 2);
  }
  const Store store(file);
  EXPECT_TRUE(store.read_from_file());
  EXPECT_EQ(store.get_store_value("nothing", 1), nullptr);
  EXPECT_EQ(store.get_store_value("absent", 1), 1);
  EXPECT_FALSE(store.flag("text"));
  EXPECT_EQ(store.number("text", 1.5), 1.5);
  EXPECT_EQ(store.number("unsaved", 0), 2);
}

TEST(Store, SavesAPagesChangeByItself) {
  const ScratchFolder scratch;
  Store store(scratch / "store.json");
  store.set_deferred("key", 1);
  EXPECT_TRUE(run_until([&] { return path_exists(scratch / "store.json"); }));
}

TEST(Store, SetsAMalformedFileAside) {
  for (const std::string& content :
       {std::string("{\"cut\": "), std::string("[1]"), std::string(100'000, '[')}) {
    const ScratchFolder scratch;
    ASSERT_TRUE(replace_file(scratch / "store.json", content));
    Store store(scratch / "store.json");
    EXPECT_FALSE(store.read_from_file());
    store.set_store_value("key", 1);

    const auto files = list_folder(scratch.path()).value();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(read_file(files[1]), content);
  }
}

TEST(Store, WritesAValueWhoseSaveFailedWithTheNextOne) {
  const ScratchFolder scratch;
  ASSERT_TRUE(replace_file(scratch / "folder", "a file in the way"));
  Store store(scratch / "folder" / "store.json");
  store.set_store_value("first", true);
  ASSERT_TRUE(remove_file(scratch / "folder"));
  store.set_store_value("second", true);
  EXPECT_TRUE(Store(scratch / "folder" / "store.json").flag("first"));
}

}  // namespace
}  // namespace korvo
