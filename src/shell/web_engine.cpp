#include "shell/web_engine.h"

#include <QApplication>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QTranslator>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <algorithm>

#include "base/identity.h"
#include "platform/system.h"
#include "shell/schemes.h"

namespace korvo {
namespace {

// Qt reads some settings only from the environment. They are taken back afterwards, so that
// the programs we open for the user do not inherit them.
class ScopedEnvironment {
 public:
  ~ScopedEnvironment() {
    for (const auto& [name, value] : previous_) put(name, value);
  }

  // A null value unsets the variable.
  void set(const char* name, const QByteArray& value) {
    previous_.emplace_back(name, qgetenv(name));
    put(name, value);
  }

 private:
  static void put(const char* name, const QByteArray& value) {
    value.isNull() ? qunsetenv(name) : qputenv(name, value);
  }

  std::vector<std::pair<const char*, QByteArray>> previous_;
};

// Qt keeps geometry in whole logical pixels, which cannot name every physical pixel at a
// fractional scale. So Qt does not scale at all, and each page is zoomed instead.
void work_in_physical_pixels(ScopedEnvironment& environment) {
  environment.set("QT_ENABLE_HIGHDPI_SCALING", "0");
  environment.set("QT_SCALE_FACTOR", {});
  environment.set("QT_SCREEN_SCALE_FACTORS", {});
}

void configure_chromium(ScopedEnvironment& environment) {
  // The capture panels wait hidden, and must react at once.
  QByteArray flags = "--disable-background-timer-throttling --disable-renderer-backgrounding";
  // Captured pixels are shown and read back as they are.
  flags += " --force-color-profile=srgb --disable-pinch";
  // A panel that lives as long as we do tidies up after each capture.
  flags += " --js-flags=--expose-gc";
  // One renderer process for each host of the page scheme (see page_url), and none started ahead.
  // Without site isolation, the engine would give all our hosts one process together.
  flags += " --site-per-process --process-per-site";
  flags += " --disable-features=SpareRendererForSitePerProcess";
  if (!platform::has_graphics_processor()) {
    flags += " --disable-gpu";
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Nothing draws with OpenGL then, and loading a software one costs memory all the same.
    environment.set("QT_XCB_GL_INTEGRATION", "none");
  }
  environment.set("QTWEBENGINE_CHROMIUM_FLAGS",
                  flags + ' ' + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
  // The engine refuses to start its sandbox as root.
  if (platform::is_superuser()) environment.set("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// The engine cuts the character of a key press to 16 bits, so that a key that types U+1F600 gives
// the page U+F600. An input method's text arrives whole, so such a key's text goes that way.
class WholeCharacters final : public QObject {
 public:
  using QObject::QObject;

 private:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    const bool is_key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!is_key || !receiver->isWidgetType()) return false;
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (std::ranges::none_of(text, [](QChar unit) { return unit.isSurrogate(); })) return false;
    if (event->type() == QEvent::KeyPress) {
      QInputMethodEvent typed;
      typed.setCommitString(text);
      QCoreApplication::sendEvent(receiver, &typed);
    }
    return true;
  }
};

// The native dialogs speak the language of the pages.
void translate_toolkit(QApplication& application) {
  auto* translator = new QTranslator(&application);
  if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    application.installTranslator(translator);
  }
}

}  // namespace

WebEngine::WebEngine(const char* program, AssetTable pages)
    : arguments_{const_cast<char*>(program), nullptr} {
  ScopedEnvironment environment;
  environment.set("QT_QPA_PLATFORM", QByteArray::fromStdString(platform::toolkit_plugin()));
  work_in_physical_pixels(environment);
  configure_chromium(environment);
  register_schemes();
  QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");

  QApplication::setApplicationName(kPackageName);
  application_ = std::make_unique<QApplication>(argument_count_, arguments_);
  application_->setQuitOnLastWindowClosed(false);
  application_->setWindowIcon(QIcon(":/icon.svg"));
  translate_toolkit(*application_);
  application_->installEventFilter(new WholeCharacters(application_.get()));

  // Off the record: everything worth keeping is in the settings store.
  profile_ = std::make_unique<QWebEngineProfile>();
  auto& settings = *profile_->settings();
  // Pages write the clipboard through the back end; reading it would show any page what another
  // program copied.
  settings.setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
  settings.setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
  settings.setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
  settings.setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
  settings.setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
  settings.setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
  install_page_handler(*profile_, std::move(pages), service_origins_);
}

WebEngine::~WebEngine() = default;

int WebEngine::run() {
  return application_->exec();
}

}  // namespace korvo
