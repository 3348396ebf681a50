// Another program's window that scrolls a page of text with the wheel, for the scroll screenshot to
// capture. It saves the true page first, and its title ends in the offset it last painted. With
// `hover`, the line under the pointer is tinted, as a stylesheet's :hover would.

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <random>

namespace {

constexpr int kLineHeight = 22;
constexpr int kHeaderHeight = 56;
const QColor kHoverTint(200, 220, 255);

struct Options {
  QString file;
  QRect window;
  int page_height;
  int step;
  int offset;
  bool header;
  bool hover;
};

QImage draw_page(const Options& options) {
  const QStringList words =
      QString(
          "the a long page river of quiet stone winter lamp under every window and morning "
          "harbour slowly paper between light north garden keeps its own small hours")
          .split(' ');
  QImage page(options.window.width(), options.page_height, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  std::mt19937 random(static_cast<unsigned>(options.page_height));
  for (int line = 1; (line - 1) * kLineHeight < page.height(); ++line) {
    if (line % 9 == 0) continue;
    QString text = QString::number(line) + ". ";
    for (auto count = 5 + random() % 9; count > 0; --count) {
      text += ' ' + words[static_cast<qsizetype>(random()) % words.size()];
    }
    painter.drawText(16, line * kLineHeight - 6, text);
  }
  if (options.header) {
    const QRect header(0, 0, page.width(), kHeaderHeight);
    painter.fillRect(header, QColor(30, 60, 120));
    painter.setPen(Qt::white);
    painter.drawText(header, Qt::AlignCenter, "A header that stays where it is");
  }
  return page;
}

class ScrollingPage : public QWidget {
 public:
  ScrollingPage(QImage page, const Options& options) : page_(std::move(page)), options_(options) {
    setWindowFlag(Qt::FramelessWindowHint);
    setGeometry(options.window);
    setMouseTracking(options.hover);
  }

 private:
  void wheelEvent(QWheelEvent* event) override {
    const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    options_.offset =
        std::clamp(options_.offset - notches * options_.step, 0, page_.height() - height());
    update();
  }

  void mouseMoveEvent(QMouseEvent*) override { update(); }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, -options_.offset, page_);
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    if (options_.hover && rect().contains(pointer)) {
      const int top = (options_.offset + pointer.y()) / kLineHeight * kLineHeight - options_.offset;
      painter.setCompositionMode(QPainter::CompositionMode_Multiply);
      painter.fillRect(0, top, width(), kLineHeight, kHoverTint);
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (options_.header) painter.drawImage(0, 0, page_, 0, 0, width(), kHeaderHeight);
    setWindowTitle(QString("scrolling page at %1.").arg(options_.offset));
  }

  QImage page_;
  Options options_;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  const QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() != 10 && arguments.size() != 11) {
    qFatal(
        "usage: scrolling-page PAGE.png X Y WIDTH HEIGHT PAGE_HEIGHT STEP OFFSET HEADER(0|1) "
        "[hover]");
  }
  const auto number = [&](int index) { return arguments[index].toInt(); };
  const Options options{arguments[1],
                        {number(2), number(3), number(4), number(5)},
                        number(6),
                        number(7),
                        number(8),
                        number(9) != 0,
                        arguments.value(10) == "hover"};

  const QImage page = draw_page(options);
  if (!page.save(options.file)) qFatal("cannot save the page");
  ScrollingPage window(page, options);
  window.show();
  return QApplication::exec();
}
