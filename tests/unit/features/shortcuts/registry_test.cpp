#include "features/shortcuts/registry.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "features/shortcuts/app_shortcuts.h"
#include "support/scratch_folder.h"

namespace korvo::shortcuts {
namespace {

using platform::HotKey;

struct FakeHotKeys : platform::HotKeys {
  Result<> grab(const HotKey& hot_key, std::function<void()>) override {
    if (std::ranges::count(taken, hot_key)) return fail("taken");
    taken.push_back(hot_key);
    return {};
  }
  void release(const HotKey& hot_key) override { std::erase(taken, hot_key); }

  std::vector<HotKey> taken;
};

struct RegistryTest : testing::Test {
  Json setting(std::string_view key) const { return store.get_store_value(key, nullptr); }
  void other_program_takes(std::string_view text) { system.taken.push_back(*HotKey::parse(text)); }
  bool is_taken(std::string_view text) const {
    return std::ranges::count(system.taken, *HotKey::parse(text));
  }

  ScratchFolder scratch;
  Store store{scratch / "store.json"};
  FakeHotKeys system;
  Registry registry{store, system, [](Shortcut) {}};
};

TEST(HotKey, ReadsModifiersInAnyOrderAndRefusesWhatHasNoKey) {
  EXPECT_EQ(HotKey::parse("Shift+Ctrl+Digit1"), (HotKey{.ctrl = true, .shift = true, .key = "1"}));
  EXPECT_EQ(HotKey::parse("Ctrl+Alt+KeyA"), HotKey::parse("Alt+Ctrl+A"));
  for (const char* text : {"", "Ctrl+", "Ctrl+Shift", "A+B", "+A"})
    EXPECT_FALSE(HotKey::parse(text)) << text;
}

TEST_F(RegistryTest, AConflictFallsBackAndStaysListedWhileItLasts) {
  other_program_takes("Alt+Z");
  other_program_takes("Alt+Shift+A");
  for (int round = 0; round < 2; ++round) {
    registry.register_all();
    EXPECT_EQ(setting("shortcut_screenshot"), "Shift+Ctrl+A");
    EXPECT_EQ(setting("shortcut_conflicts"), Json::array({"Alt+Z", "Shift+Alt+A"}));
  }

  system.release(*HotKey::parse("Alt+Z"));
  registry.register_all();
  EXPECT_EQ(setting("shortcut_screenshot"), "Shift+Ctrl+A");
  EXPECT_EQ(setting("shortcut_conflicts"), Json::array({"Shift+Alt+A"}));
}

TEST_F(RegistryTest, ADefaultNeverTakesWhatTheUserGaveToAnotherShortcut) {
  store.set_store_value("shortcut_explain", "Alt+Z");
  registry.register_all();
  EXPECT_EQ(setting("shortcut_explain"), "Alt+Z");
  EXPECT_EQ(setting("shortcut_screenshot"), "Shift+Alt+A");
}

TEST_F(RegistryTest, EmptyMeansNoneAndNonsenseMeansTheDefault) {
  registry.register_all();
  store.set_store_value("shortcut_screenshot", "");
  store.set_store_value("shortcut_recording", "Ctrl+");
  store.set_store_value("shortcut_open_main", 7);
  store.set_store_value("shortcut_conflicts", "not a list");
  registry.register_all();

  EXPECT_EQ(setting("shortcut_screenshot"), "");
  EXPECT_FALSE(is_taken("Alt+Z"));
  EXPECT_EQ(setting("shortcut_recording"), "Alt+R");
  EXPECT_EQ(setting("shortcut_open_main"), "Ctrl+Shift+X");
}

TEST_F(RegistryTest, AProbeLeavesEveryGrabAsItWas) {
  other_program_takes("Ctrl+Alt+Q");
  registry.register_all();
  const auto before = system.taken;
  EXPECT_TRUE(registry.is_available("Alt+Z"));
  EXPECT_TRUE(registry.is_available("F5"));
  EXPECT_FALSE(registry.is_available("Alt+Ctrl+Q"));
  EXPECT_EQ(system.taken, before);
}

TEST_F(RegistryTest, TheListOfAllKeysKeepsTheUsersToolKeysAndMirrorsTheGlobalOnes) {
  const Json own_pin_key = {
      {"shortcut", "KeyP"}, {"type", "tools_shortcut_pin"}, {"isGlobal", false}};
  store.set_store_value("appShortcuts", Json::array({own_pin_key}));
  registry.register_all();
  init_app_shortcuts(store);
  store.set_store_value("shortcut_screenshot", "F1");
  registry.register_all();

  const Json list = setting("appShortcuts");
  EXPECT_EQ(list.size(), 17u + 6u);
  EXPECT_EQ(list[0], own_pin_key);
  EXPECT_EQ(list[1],
            (Json{{"shortcut", "F1"}, {"type", "shortcut_screenshot"}, {"isGlobal", true}}));
}

}  // namespace
}  // namespace korvo::shortcuts
