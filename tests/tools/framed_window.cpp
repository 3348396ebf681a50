// Another program's window that draws its own frame, as a toolkit with client-side decorations
// does: a see-through shadow outside, then an opaque border, then the content, a checkerboard. It
// says how wide the shadow and the border are together in _GTK_FRAME_EXTENTS, as such windows do.

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

const QColor kShadow(0, 0, 0, 60);
const QColor kBorder(210, 210, 210);
constexpr int kSquare = 20;

class FramedWindow : public QWidget {
 public:
  FramedWindow(QRect geometry, int shadow, int border) : shadow_(shadow), border_(border) {
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(geometry);
  }

  // Left, right, top and bottom, with no shadow over the top, as a maximised window's title bar.
  void announce_extents() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    const char name[] = "_GTK_FRAME_EXTENTS";
    const auto cookie = xcb_intern_atom(x11->connection(), 0, sizeof name - 1, name);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(x11->connection(), cookie, nullptr);
    const auto side = static_cast<std::uint32_t>(shadow_ + border_);
    const std::uint32_t extents[] = {side, side, 0, side};
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, winId(), atom->atom,
                        XCB_ATOM_CARDINAL, 32, 4, extents);
    xcb_flush(x11->connection());
    free(atom);
  }

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    const QRect framed = rect().adjusted(shadow_, 0, -shadow_, -shadow_);
    painter.fillRect(framed, kBorder);
    const QRect content = framed.adjusted(border_, 0, -border_, -border_);
    for (int y = content.top(); y <= content.bottom(); y += kSquare) {
      for (int x = content.left(); x <= content.right(); x += kSquare) {
        const bool dark = ((x - content.left()) / kSquare + (y - content.top()) / kSquare) % 2;
        painter.fillRect(QRect(x, y, kSquare, kSquare) & content, dark ? Qt::darkBlue : Qt::yellow);
      }
    }
  }

  int shadow_;
  int border_;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  const QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() != 8) qFatal("usage: framed-window TITLE X Y WIDTH HEIGHT SHADOW BORDER");
  const auto number = [&](int index) { return arguments[index].toInt(); };
  FramedWindow window({number(2), number(3), number(4), number(5)}, number(6), number(7));
  window.setWindowTitle(arguments[1]);
  window.show();
  window.announce_extents();
  return QApplication::exec();
}
