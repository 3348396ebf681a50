#include "features/recording/microphones.h"

#include <map>

#include <nlohmann/json.hpp>

namespace korvo::recording {

Result<std::vector<platform::Microphone>> list_microphones(const platform::Sound& sound) {
  auto microphones = sound.microphones();
  if (!microphones) return microphones;
  std::map<std::string, int> seen;
  for (auto& microphone : *microphones) {
    const int count = ++seen[microphone.name];
    if (count > 1) microphone.name += fmt::format(" ({})", count);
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
