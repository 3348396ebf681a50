#include "features/recording/microphones.h"

#include <gtest/gtest.h>

namespace korvo::recording {
namespace {

class Listed final : public platform::Sound {
 public:
  explicit Listed(std::vector<std::string> names) : names_(std::move(names)) {}

  Result<std::vector<platform::Microphone>> microphones() const override {
    std::vector<platform::Microphone> microphones;
    for (const auto& name : names_) microphones.push_back({.id = name, .name = name});
    return microphones;
  }
  Result<std::unique_ptr<platform::SystemSoundStream>> open_system_sound() const override {
    return fail("none");
  }

 private:
  std::vector<std::string> names_;
};

std::vector<std::string> names_of(std::vector<std::string> devices) {
  const auto microphones = list_microphones(Listed(std::move(devices))).value();
  std::vector<std::string> names;
  for (const auto& microphone : microphones) names.push_back(microphone.name);
  return names;
}

TEST(Microphones, NamesOfIdenticalDevicesAreNumberedApartFromTheOthers) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(names_of({"A", "B", "A", "A"}), (Names{"A", "B", "A (2)", "A (3)"}));
  EXPECT_EQ(names_of({"A", "A", "A (2)"}), (Names{"A", "A (3)", "A (2)"}));
  EXPECT_EQ(names_of({"A (2)", "A", "A"}), (Names{"A (2)", "A", "A (3)"}));
}

}  // namespace
}  // namespace korvo::recording
