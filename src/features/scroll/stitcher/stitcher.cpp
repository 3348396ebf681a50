#include "features/scroll/stitcher/stitcher.h"

#include <utility>

#include "base/log.h"
#include "features/scroll/stitcher/movement.h"

namespace korvo::scroll {
namespace {

// Headers tend to cast a shadow on the content.
constexpr int kHeaderShadow = 5;

}  // namespace

Stitcher::Stitcher(imaging::Image first_frame, double scale_factor)
    : placed_(std::move(first_frame)), picture_(placed_.image()), header_(scale_factor) {}

Result<> Stitcher::stitch(imaging::Image image) {
  if (image.size() != placed_.image()->size()) return fail("图片尺寸不匹配");
  if (image == *placed_.image()) return {};

  Frame frame(std::move(image));
  MatchAttempt attempt = match_below_header(frame);
  const auto movement = confirm_movement(placed_, frame, attempt.displacements);
  if (!attempt.matches.empty()) attempt_ = std::move(attempt);
  if (!movement) {
    if (stands_still(placed_, frame)) return {};
    log::error("[长截图]特征匹配失败，匹配点不足");
    return fail("匹配点不足，拼接失败");
  }

  position_ += movement->shift;
  picture_.direct_shift_stitch(*frame.image(), position_, movement->seam);
  placed_ = std::move(frame);
  log::info("[长截图] 拼接成功，结果尺寸: {}x{}", picture_.size().width, picture_.size().height);
  return {};
}

std::optional<MatchAttempt> Stitcher::take_attempt() {
  return std::exchange(attempt_, {});
}

MatchAttempt Stitcher::match_below_header(const Frame& frame) {
  const auto header = header_.compute_top(first_changed_row(*placed_.image(), *frame.image()));
  if (header) log::info("[长截图] 计算成功，共同高度: {}", *header);
  return light_hybrid_match(placed_.image(), frame.image(), header ? *header + kHeaderShadow : 0);
}

}  // namespace korvo::scroll
