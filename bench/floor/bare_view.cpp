// The floor that the screenshot panel is measured against: the same engine, with a hidden window
// that does nothing but show a ready-made bitmap of the screen's size.
//
// korvo-bare-view PICTURE; each Alt+Z shows it afresh, as the shortcut shows the panel, and each
// "h" on standard input hides it.

#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWebEngineView>
#include <cstdio>
#include <string>

#include <brotli/encode.h>
#include <unistd.h>

#include "base/tasks.h"
#include "imaging/codec.h"
#include "platform/hot_keys.h"
#include "shell/permissions.h"
#include "shell/schemes.h"
#include "shell/web_engine.h"

namespace {

// Served as the application serves its pages: a page loaded from our scheme, not set as text.
std::string compressed_page() {
  static const std::string page = "<body style='margin:0;overflow:hidden'><img id=picture>";
  std::string compressed(BrotliEncoderMaxCompressedSize(page.size()), '\0');
  size_t size = compressed.size();
  BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT,
                        page.size(), reinterpret_cast<const uint8_t*>(page.data()), &size,
                        reinterpret_cast<uint8_t*>(compressed.data()));
  compressed.resize(size);
  return compressed;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace korvo;
  if (argc != 2) return 2;
  const std::string page = compressed_page();
  WebEngine engine(argv[0], {{"/index.html", page}});
  Tasks tasks;
  // It shows pictures from memory alone.
  const FileScope no_files;
  const auto files = install_file_handler(engine.profile(), engine.memory_files(), no_files, tasks);
  const auto picture = imaging::load(argv[1]);
  if (!picture) return 1;
  const auto bitmap =
      MemoryFiles::File::of("image/bmp", *imaging::encode_for(*picture, "picture.bmp"));

  QWebEngineView view;
  view.setPage(new QWebEnginePage(&engine.profile(), &view));
  view.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  view.setAttribute(Qt::WA_TranslucentBackground);
  view.page()->setBackgroundColor(Qt::transparent);
  view.setFixedSize(QGuiApplication::primaryScreen()->size());
  view.move(0, 0);
  view.load(page_url(shared_page_host(), "/"));
  QObject::connect(&view, &QWebEngineView::loadFinished, [] {
    std::puts("ready");
    std::fflush(stdout);
  });

  int shown = 0;
  const auto show = [&] {
    const std::string name = std::to_string(++shown);
    engine.memory_files().publish(name, bitmap);
    view.page()->runJavaScript(QString("picture.src = 'korvo-file://memory/%1'").arg(shown));
    view.show();
  };
  const auto hide = [&] {
    // A window that is not painted empty first would come back with the old picture at once.
    view.page()->runJavaScript("picture.removeAttribute('src')");
    QTimer::singleShot(300, &view, &QWidget::hide);
  };

  const auto hot_keys = platform::make_hot_keys();
  if (!hot_keys->grab({.alt = true, .key = "Z"}, show)) return 1;
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char order = 0;
    if (::read(STDIN_FILENO, &order, 1) != 1) return QCoreApplication::exit();
    hide();
  });
  return engine.run();
}
