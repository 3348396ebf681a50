#include "shell/page.h"

#include <QColor>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <algorithm>
#include <utility>

#include "base/encoding.h"
#include "base/log.h"
#include "platform/system.h"
#include "shell/commands.h"
#include "shell/dialogs.h"
#include "shell/permissions.h"
#include "shell/schemes.h"

namespace korvo {
namespace {

constexpr std::size_t kMaxErrorBytes = 2000;

std::string resource(const char* name) {
  QFile file(name);
  file.open(QIODevice::ReadOnly);
  return file.readAll().toStdString();
}

void open_link(const QWebEngineNewWindowRequest& request) {
  const std::string address = request.requestedUrl().toEncoded().toStdString();
  if (!request.isUserInitiated() || !is_openable(address)) return;
  if (const auto opened = platform::open_with_desktop(address); !opened) {
    log::error("Cannot open a link: {}", opened.error());
  }
}

// Lets a page's requests through for as long as `allows` says so.
class RequestGate final : public QWebEngineUrlRequestInterceptor {
 public:
  RequestGate(std::function<bool()> allows, QObject* parent)
      : QWebEngineUrlRequestInterceptor(parent), allows_(std::move(allows)) {}

  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    if (!allows_()) info.block(true);
  }

 private:
  std::function<bool()> allows_;
};

}  // namespace

Page::Page(QWebEngineProfile& profile, const Commands& commands, Tasks& tasks, Caller caller,
           QObject* parent)
    : QWebEnginePage(&profile, parent),
      commands_(commands),
      tasks_(tasks),
      caller_(std::move(caller)) {
  setBackgroundColor(Qt::transparent);
  bridge_.on_request = std::bind_front(&Page::handle_request, this);
  // In line with the requests, which the page may have sent before.
  bridge_.on_frames_passed = [this](double token) {
    requests_.run([&tasks = tasks_, page = QPointer(this), token] {
      tasks.post([page, token] {
        if (!page) return;
        if (auto wait = page->frame_waits_.extract(token)) wait.mapped()();
      });
    });
  };
  auto* channel = new QWebChannel(this);
  channel->registerObject("bridge", &bridge_);
  setWebChannel(channel);
  connect(this, &QWebEnginePage::newWindowRequested, open_link);
  connect(this, &QWebEnginePage::loadingChanged, this, &Page::follow);
  connect(this, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
    if (!url.isEmpty() && !is_own_origin(url)) stray();
  });
  setUrlRequestInterceptor(new RequestGate([this] { return may_load(); }, this));
}

void Page::set_info(const Json& info) {
  static const std::string kLibrary =
      resource(":/qtwebchannel/qwebchannel.js") + resource(":/bridge.js");
  QWebEngineScript script;
  script.setSourceCode(
      QString::fromStdString(fmt::format("((label, info) => {{\n{}\n}})({}, {});", kLibrary,
                                         json_text(caller_.label), json_text(info))));
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(false);
  scripts().clear();
  scripts().insert(script);
}

void Page::listen(const std::string& event, bool any_target) {
  ++subscriptions_[{event, any_target}];
}

void Page::unlisten(const std::string& event, bool any_target) {
  if (--subscriptions_[{event, any_target}] <= 0) subscriptions_.erase({event, any_target});
}

void Page::deliver(const std::string& event, const Json& payload,
                   const std::optional<std::string>& target) {
  const bool addressed = !target || *target == caller_.label;
  if (subscriptions_.contains({event, true}) ||
      (addressed && subscriptions_.contains({event, false}))) {
    send({{"event", event}, {"payload", payload}, {"target", target ? Json(*target) : Json()}});
  }
}

void Page::after_frames(int count, std::function<void()> then) {
  const double token = next_frame_wait_++;
  frame_waits_.emplace(token, std::move(then));
  send({{"frames", count}, {"token", token}});
}

bool Page::acceptNavigationRequest(const QUrl& url, NavigationType, bool is_main_frame) {
  // Frames may only hold what a page wrote into them.
  if (!is_main_frame) return url.scheme() == "about";
  if (!is_own_origin(url)) return false;
  subscriptions_.clear();
  frame_waits_.clear();
  return true;
}

// The engine asks about every address that it loads, but not about about:blank.
void Page::follow(const QWebEngineLoadingInfo& loading) {
  if (is_own_origin(loading.url())) return;
  switch (loading.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
      ++foreign_loads_;
      return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
      stray();
      [[fallthrough]];
    default:
      foreign_loads_ = std::max(foreign_loads_ - 1, 0);
  }
}

void Page::stray() {
  if (std::exchange(strayed_, true)) return;
  log::warn("[窗口] {} 离开了应用的页面: {}", caller_.label, url().toString().toStdString());
  if (on_stray) QTimer::singleShot(0, this, on_stray);
}

bool Page::may_load() const {
  return !strayed_ && foreign_loads_ == 0;
}

bool Page::holds_own_document() const {
  return may_load() && is_own_origin(url());
}

// The engine's own dialog holds up every window, also a capture panel that then opens over it.
QStringList Page::chooseFiles(FileSelectionMode mode, const QStringList&,
                              const QStringList& accepted) {
  std::vector<std::string> kinds;
  for (const QString& kind : accepted) kinds.push_back(kind.toStdString());
  QStringList files;
  for (const Path& file :
       choose_files(*QWebEngineView::forPage(this), kinds, mode == FileSelectOpenMultiple)) {
    files << QString::fromStdString(file);
  }
  return files;
}

void Page::handle_request(double id, const QString& name, const QString& arguments) {
  const Reply<Json> reply = [page = QPointer(this), id](Result<Json> answer) {
    if (!page) return;
    // An error can quote what it refuses, which may be a whole picture.
    page->send(answer ? Json{{"id", id}, {"value", *std::move(answer)}}
                      : Json{{"id", id}, {"error", cut_to(answer.error(), kMaxErrorBytes)}});
  };
  std::string command = name.toStdString();
  if (!holds_own_document()) return reply(fail("Command {} not allowed by ACL", command));
  // The text is shared, not copied, and converted on the worker too.
  requests_.run([&commands = commands_, &tasks = tasks_, caller = caller_,
                 command = std::move(command), arguments, reply] {
    tasks.post(commands.decode_request(command, caller, arguments.toStdString(), reply));
  });
}

void Page::send(const Json& message) {
  Q_EMIT bridge_.delivered(QString::fromStdString(json_text(message)));
}

}  // namespace korvo
