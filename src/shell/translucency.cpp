#include "shell/translucency.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "platform/screen_capture.h"

namespace korvo {
namespace {

// Above shadows and the dimming around a selection, below anything that carries text.
constexpr int kSolidAlpha = 150;
constexpr std::chrono::milliseconds kReshapeDelay{40};

QRegion solid_part(const QImage& page) {
  std::vector<QRect> runs;
  for (int y = 0; y < page.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    for (int x = 0; x < page.width(); ++x) {
      const int start = x;
      while (x < page.width() && qAlpha(row[x]) >= kSolidAlpha) ++x;
      if (x > start) runs.emplace_back(start, y, x - start, 1);
    }
  }
  QRegion region;
  region.setRects(runs.data(), static_cast<int>(runs.size()));
  return region;
}

QImage picture_of_screen(QRect area) {
  const auto pixels =
      platform::make_screen_capture()->capture({area.x(), area.y(), area.width(), area.height()});
  if (!pixels) return {};
  const auto* bytes = reinterpret_cast<const uchar*>(pixels->data());
  return QImage(bytes, area.width(), area.height(), QImage::Format_RGBX8888)
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

Translucency::Translucency(QWidget& view, platform::Display& display)
    : view_(view), display_(display) {
  reshape_soon_.setSingleShot(true);
  reshape_soon_.setInterval(kReshapeDelay);
  reshape_soon_.callOnTimeout(this, &Translucency::reshape);
  view_.installEventFilter(this);
}

void Translucency::prepare(bool needs_pointer_everywhere) {
  composited_ = display_.has_compositor();
  if (!composited_ && needs_pointer_everywhere) backdrop_ = picture_of_screen(view_.geometry());
  reshape();
}

void Translucency::drop_backdrop() {
  if (std::exchange(backdrop_, {}).isNull()) return;
  reshape();
  view_.update();
}

void Translucency::set_hole(QRect hole) {
  if (hole != std::exchange(hole_, hole)) reshape();
}

bool Translucency::eventFilter(QObject*, QEvent* event) {
  if (composited_ || reading_page_) return false;
  // Whatever part of the page changes, the window as a whole is asked to update.
  if (event->type() == QEvent::UpdateRequest && follows_page() && !reshape_soon_.isActive()) {
    reshape_soon_.start();
  } else if (event->type() == QEvent::Paint && !backdrop_.isNull()) {
    const QRect dirty = static_cast<QPaintEvent*>(event)->rect();
    QPainter(&view_).drawImage(dirty, backdrop_, dirty);
  }
  return false;
}

void Translucency::reshape() {
  // On the native window: a widget's own mask would also keep Qt from painting outside it.
  view_.createWinId();
  QWindow& window = *view_.windowHandle();
  if (!follows_page() && hole_.isEmpty()) return window.setMask({});

  const QScopedValueRollback reading(reading_page_, true);
  const QRegion shape =
      !follows_page() ? QRegion(view_.rect())
      : view_.isVisible()
          ? solid_part(view_.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied))
          : QRegion();
  // Qt takes an empty region for "no mask", hence the pixel outside the window.
  window.setMask(shape - hole_ + QRect(-1, -1, 1, 1));
}

}  // namespace korvo
