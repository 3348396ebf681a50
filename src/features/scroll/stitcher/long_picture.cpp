#include "features/scroll/stitcher/long_picture.h"

#include <algorithm>

#include "imaging/compose.h"
#include "imaging/resize.h"

namespace korvo::scroll {
namespace {

// Each pixel of an overview is the mean of this many samples each way, which is smooth enough.
constexpr int kSamplesPerSide = 4;

imaging::SharedImage rows_of(const imaging::Image& image, int first, int end) {
  return imaging::share(imaging::crop(image, {0, first, image.width(), end - first}));
}

}  // namespace

LongPicture::LongPicture(imaging::SharedImage first_frame)
    : strips_{std::move(first_frame)}, bottom_(strips_.front()->height()) {}

void LongPicture::direct_shift_stitch(const imaging::Image& frame, int position, int seam) {
  if (position + frame.height() > bottom_) {
    cut_below(position + seam);
    strips_.push_back(rows_of(frame, seam, frame.height()));
    bottom_ = position + frame.height();
  } else if (position < top_) {
    cut_above(position + seam);
    strips_.push_front(rows_of(frame, 0, seam));
    top_ = position;
  }
}

void LongPicture::cut_below(int position) {
  while (bottom_ > position) {
    const imaging::SharedImage last = strips_.back();
    strips_.pop_back();
    bottom_ -= last->height();
    if (bottom_ < position) strips_.push_back(rows_of(*last, 0, position - bottom_));
  }
}

void LongPicture::cut_above(int position) {
  while (top_ < position) {
    const imaging::SharedImage first = strips_.front();
    strips_.pop_front();
    top_ += first->height();
    if (top_ > position) {
      strips_.push_front(rows_of(*first, first->height() - (top_ - position), first->height()));
    }
  }
}

imaging::Rows LongPicture::rows() const {
  return imaging::Rows(std::vector<imaging::SharedImage>(strips_.begin(), strips_.end()));
}

imaging::Image LongPicture::overview(PhysicalSize box) const {
  const PhysicalSize whole = size();
  if (whole.width <= box.width && whole.height <= box.height) return flatten();
  const PhysicalSize fitted = imaging::fit_inside(whole, box);
  const int stride = std::max(1, std::min(whole.width / (kSamplesPerSide * fitted.width),
                                          whole.height / (kSamplesPerSide * fitted.height)));
  return imaging::resize(flatten(stride), fitted, imaging::Filter::kArea);
}

imaging::Image LongPicture::flatten(int stride) const {
  const auto reduced = [stride](int length) { return (length + stride - 1) / stride; };
  imaging::Image picture({reduced(size().width), reduced(size().height)});
  int target = 0;
  int strip_top = 0;
  for (const imaging::SharedImage& strip : strips_) {
    for (; target * stride < strip_top + strip->height(); ++target) {
      for (int x = 0; x < picture.width(); ++x) {
        picture.at(x, target) = strip->at(x * stride, target * stride - strip_top);
      }
    }
    strip_top += strip->height();
  }
  return picture;
}

}  // namespace korvo::scroll
