#pragma once

#include <QImage>
#include <QObject>
#include <QRegion>
#include <QTimer>

#include "platform/display.h"

class QWidget;

namespace korvo {

// Lets the desktop show through what a page leaves transparent. A compositor does that by itself;
// without one those pixels would be black, so the window takes the shape of what the page has
// painted. A shape also lets the pointer through, so a window that needs the pointer everywhere
// gets a still picture of the desktop behind its page instead.
class Translucency final : public QObject {
 public:
  Translucency(QWidget& view, platform::Display& display);

  // Right before the window appears.
  void prepare(bool needs_pointer_everywhere);

  // The window no longer needs the pointer, or is gone.
  void drop_backdrop();

  // A part that is never in the shape, compositor or not.
  void set_hole(QRect hole);

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool follows_page() const { return !composited_ && backdrop_.isNull(); }
  void reshape();

  QWidget& view_;
  platform::Display& display_;
  bool composited_ = true;
  bool reading_page_ = false;
  QImage backdrop_;
  QRect hole_;
  QTimer reshape_soon_;
};

}  // namespace korvo
