#include "shell/toolkit_theme.h"

#include <QApplication>
#include <QPalette>

namespace korvo {
namespace {

// The pages' own dark colours.
QPalette dark_palette() {
  QPalette palette(QColor(0x383a42), QColor(0x282d32));
  palette.setColor(QPalette::Base, 0x33363d);
  palette.setColor(QPalette::Highlight, 0x1b77ff);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, Qt::gray);
  return palette;
}

}  // namespace

void set_toolkit_theme(bool dark) {
  // A palette that sets nothing brings back the desktop's.
  QApplication::setPalette(QPalette());
  const bool is_light = QApplication::palette().color(QPalette::Window).lightnessF() > 0.5;
  if (dark && is_light) QApplication::setPalette(dark_palette());
}

}  // namespace korvo
