#include "features/recording/microphones.h"

#include <set>

#include <nlohmann/json.hpp>

namespace korvo::recording {

Result<std::vector<platform::Microphone>> list_microphones(const platform::Sound& sound) {
  auto microphones = sound.microphones();
  if (!microphones) return microphones;
  // A number is never one that another device has in its own name, nor one given already.
  std::set<std::string> taken;
  for (const auto& microphone : *microphones) taken.insert(microphone.name);
  std::set<std::string> given;
  for (auto& microphone : *microphones) {
    if (given.insert(microphone.name).second) continue;
    const auto numbered = [&](int number) {
      return fmt::format("{} ({})", microphone.name, number);
    };
    int number = 2;
    while (taken.contains(numbered(number))) ++number;
    microphone.name = numbered(number);
    taken.insert(microphone.name);
  }
  return microphones;
}

Json audio_device_list(const std::vector<platform::Microphone>& microphones) {
  Json devices = Json::array();
  for (const auto& [id, name, is_default] : microphones) {
    devices.push_back({{"index", devices.size()}, {"name", name}, {"is_default", is_default}});
  }
  return {{"microphone", devices}};
}

}  // namespace korvo::recording
