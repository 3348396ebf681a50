// Another program's window that scrolls a page of text with the wheel, for the scroll screenshot to
// capture. It saves the true page first, and its title ends in the offset it last painted. With
// `hover`, the line under the pointer is tinted, as a stylesheet's :hover would. With `tall`, the
// lines are 12 pixels and drawn only as they come into view, so that a page far taller than memory
// allows costs nothing, and no true page is saved.

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <random>

namespace {

constexpr int kLineHeight = 22;
constexpr int kTallLineHeight = 12;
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
  bool tall;

  int line_height() const { return tall ? kTallLineHeight : kLineHeight; }
};

// Each line has its own words, so that any part of the page can be drawn alone.
QString line_text(int line) {
  static const QStringList words =
      QString(
          "the a long page river of quiet stone winter lamp under every window and morning "
          "harbour slowly paper between light north garden keeps its own small hours")
          .split(' ');
  std::mt19937 random(static_cast<unsigned>(line));
  QString text = QString::number(line) + ". ";
  for (auto count = 5 + random() % 9; count > 0; --count) {
    text += ' ' + words[static_cast<qsizetype>(random()) % words.size()];
  }
  return text;
}

// The lines that meet rows `top` to `bottom` of the page, drawn with the page's row `top` at 0.
void draw_lines(QPainter& painter, const Options& options, int top, int bottom) {
  const int height = options.line_height();
  if (options.tall) {
    QFont font = painter.font();
    font.setPixelSize(height - 2);
    painter.setFont(font);
  }
  for (int line = std::max(1, top / height); (line - 1) * height < bottom; ++line) {
    if (line % 9 == 0) continue;
    painter.drawText(16, line * height - height / 4 - top, line_text(line));
  }
}

QImage draw_page(const Options& options) {
  QImage page(options.window.width(), options.page_height, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  draw_lines(painter, options, 0, page.height());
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
        std::clamp(options_.offset - notches * options_.step, 0, options_.page_height - height());
    update();
  }

  void mouseMoveEvent(QMouseEvent*) override { update(); }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (options_.tall) {
      painter.fillRect(rect(), Qt::white);
      draw_lines(painter, options_, options_.offset, options_.offset + height());
    } else {
      painter.drawImage(0, -options_.offset, page_);
    }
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
        "[hover|tall]");
  }
  const auto number = [&](int index) { return arguments[index].toInt(); };
  const Options options{arguments[1],
                        {number(2), number(3), number(4), number(5)},
                        number(6),
                        number(7),
                        number(8),
                        number(9) != 0,
                        arguments.value(10) == "hover",
                        arguments.value(10) == "tall"};

  QImage page;
  if (!options.tall) {
    page = draw_page(options);
    if (!page.save(options.file)) qFatal("cannot save the page");
  }
  ScrollingPage window(page, options);
  window.show();
  return QApplication::exec();
}
