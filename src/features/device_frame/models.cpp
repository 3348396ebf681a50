#include "features/device_frame/models.h"

#include <algorithm>
#include <array>

namespace korvo::device_frame {
namespace {

using enum Shape;
using enum Finish;

// clang-format off
constexpr std::array<ModelConfig, 15> kModels{{
    // name                frame            screen: x, y,   width, height     look
    {"MacBookPro13.png",   1950,   1170,    254.5, 109.5,   1439,   898.25,  {kLaptop,   kSilver,   48,   76}},
    {"MacBookPro14.png",   1900,   1200,    193,   57,      1512,   982,     {kLaptop,   kGraphite, 26,   58}},
    {"MacBookPro15.png",   2275,   1365,    298.5, 128,     1677.8, 1048,    {kLaptop,   kGraphite, 54,   86}},
    {"MacBookPro16.png",   2200,   1350,    236,   66,      1728.5, 1117,    {kLaptop,   kSilver,   28,   62}},
    {"iMac24.png",         2400,   2100,    75,    112,     2246,   1266.28, {kAllInOne, kSky,      56,   290}},
    {"iMac27.png",         2812,   2265,    126.5, 120.5,   2560.5, 1445,    {kAllInOne, kSilver,   104,  340}},
    {"XDR.png",            2700,   2000,    70,    58,      2562,   1443,    {kMonitor,  kSilver,   40,   40}},
    {"iPhone13ProMax.png", 390,    787.5,   23,    22,      344,    744,     {kPhone,    kGraphite, 19,   19}},
    {"iPhone16ProMax.png", 393.75, 803.57,  19.88, 17.62,   354,    768.38,  {kPhone,    kSand,     15,   15}},
    {"ipadPro11.png",      607.08, 784.7,   31.81, 29.96,   543.46, 724.79,  {kTablet,   kSilver,   26,   26}},
    {"ipadPro13.png",      900,    697.65,  37.15, 39.26,   825.7,  619.13,  {kTablet,   kGraphite, 33,   33}},
    {"Dell.png",           1900,   1489.75, 23.5,  23.5,    1853,   1043,    {kMonitor,  kGraphite, 20,   34}},
    {"DellXPS.png",        1900,   1130,    158,   35.5,    1584,   883,     {kLaptop,   kSilver,   22,   96}},
    {"Lenovo.png",         1900,   1492.17, 18.5,  44,      1863,   1045,    {kMonitor,  kBlack,    16,   50}},
    {"HWMateBook.png",     1900,   1200,    228.5, 74.5,    1441.5, 965,     {kLaptop,   kSky,      26,   60}},
}};
// clang-format on

}  // namespace

std::span<const ModelConfig> all_models() {
  return kModels;
}

Result<ModelConfig> find_model(std::string_view name) {
  const auto* model = std::ranges::find(kModels, name, &ModelConfig::name);
  if (model == kModels.end()) return fail("未找到对应的模型配置");
  return *model;
}

}  // namespace korvo::device_frame
