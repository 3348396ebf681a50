#include "features/video_export/decoders.h"

#include <gmock/gmock.h>

namespace korvo::video_export {
namespace {

template <class T>
Result<T> decode(std::string_view json) {
  return Decoder<T>::decode(Json::parse(json));
}

template <class T>
void expect_refused(std::initializer_list<std::pair<const char*, const char*>> cases) {
  for (const auto& [json, message] : cases) {
    const auto decoded = decode<T>(json);
    EXPECT_THAT(decoded ? "accepted" : decoded.error(), testing::HasSubstr(message)) << json;
  }
}

TEST(VideoDecoders, AnOverlayIsAnObjectOrAnArray) {
  const Overlay overlay{"/a.png", -10, 5, 100, 50, 90};
  EXPECT_EQ(decode<Overlay>(R"(["/a.png", -10, 5, 100, 50, 90])"), overlay);
  EXPECT_EQ(decode<Overlay>(R"({"rotate": 90, "height": 50, "width": 100, "y": 5, "x": -10,
                                "path": "/a.png", "id": 1})"),
            overlay);
  expect_refused<Overlay>({
      {R"(["a", 0, 0, 1, 1])", "struct Overlay with 6 elements"},
      {R"(["a", 0, 0, 1, 1, 0, 0])", "fewer elements in array"},
      {R"(["a", 0, 0, -1, 1, 0])", "u32"},
      {R"(["a", 1.5, 0, 1, 1, 0])", "i32"},
      {R"({"path": "a"})", "missing field `x`"},
      {"null", "struct Overlay"},
  });
}

TEST(VideoDecoders, APlayOrderIsItsExactKey) {
  EXPECT_EQ(decode<PlayOrder>(R"("reverse")"), PlayOrder::kReverse);
  EXPECT_EQ(decode<PlayOrder>(R"({"boomerang": null})"), PlayOrder::kBoomerang);
  expect_refused<PlayOrder>({
      {R"("Reverse")", "unknown variant"},
      {"{}", "map with a single key"},
      {R"({"normal": 1})", "invalid type"},
      {"1", "string or map"},
  });
}

}  // namespace
}  // namespace korvo::video_export
