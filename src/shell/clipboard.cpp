#include "shell/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace korvo {
namespace {

class SystemClipboard final : public Clipboard {
 public:
  Result<> write_png(const QByteArray& png) override {
    auto content = std::make_unique<QMimeData>();
    content->setData("image/png", png);
    return offer(std::move(content));
  }

  Result<> write_text(std::string_view text) override {
    auto content = std::make_unique<QMimeData>();
    content->setText(QString::fromUtf8(text.data(), std::ssize(text)));
    return offer(std::move(content));
  }

  Result<> write_file(const Path& file) override {
    const QByteArray address = QUrl::fromLocalFile(QString::fromStdString(file)).toEncoded();
    auto content = std::make_unique<QMimeData>();
    content->setData("text/uri-list", address + "\r\n");
    content->setData("x-special/gnome-copied-files", "copy\n" + address);
    return offer(std::move(content));
  }

 private:
  static Result<> offer(std::unique_ptr<QMimeData> content) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.setMimeData(content.release());
    if (!clipboard.ownsClipboard()) return fail("the clipboard was refused");
    return {};
  }
};

}  // namespace

std::unique_ptr<Clipboard> make_clipboard() {
  return std::make_unique<SystemClipboard>();
}

}  // namespace korvo
