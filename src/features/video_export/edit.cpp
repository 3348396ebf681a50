#include "features/video_export/edit.h"

#include <algorithm>
#include <cctype>

namespace korvo::video_export {
namespace {

// The ends of the editor's slider.
constexpr float kSlowest = 0.1F;
constexpr float kFastest = 5;

bool is_letter_or_digit(unsigned char character) {
  return character < 0x80 && std::isalnum(character) != 0;
}

}  // namespace

std::string Edit::extension() const {
  std::string lowered = format;
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
  return lowered;
}

Result<> validate(const Edit& edit) {
  if (edit.format.empty() || !std::ranges::all_of(edit.format, is_letter_or_digit)) {
    return fail("无效的视频格式: {}", edit.format);
  }
  const double start = edit.start.count();
  const double end = edit.end.count();
  if (!(0 <= start && start < end)) return fail("无效的时间范围: {} - {}", start, end);
  if (!(kSlowest <= edit.speed && edit.speed <= kFastest)) {
    return fail("无效的播放速度: {}", edit.speed);
  }
  for (const Overlay& overlay : edit.overlays) {
    if (overlay.width == 0 || overlay.height == 0) return fail("无效的贴图尺寸: {}", overlay.path);
  }
  return {};
}

Result<Edit> fit_to(Edit edit, Seconds duration) {
  edit.end = std::min(edit.end, duration);
  return validate(edit).map([&] { return std::move(edit); });
}

}  // namespace korvo::video_export
