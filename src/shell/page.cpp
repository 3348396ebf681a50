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
// Characters of one request's text; a long scroll screenshot's data URL has some tens of millions.
constexpr qsizetype kMaxRequestUnits = qsizetype{256} << 20;
// Beyond what the page's bridge lets wait, so that only a page that ignores it is refused. One
// request alone is always let through, however long.
constexpr int kMaxUnreadRequests = 64;
constexpr qsizetype kMaxUnreadUnits = qsizetype{64} << 20;
// A piece of a message to a page, as the page's own pieces: read by the engine in a moment.
constexpr qsizetype kPieceUnits = 32768;
// A message to a page that is likely longer than this is written on a worker.
constexpr std::size_t kLongestWrittenHere = std::size_t{1} << 20;

// Roughly the length of the JSON text, without writing it; the count stops past `limit`.
std::size_t text_size(const Json& value, std::size_t limit) {
  if (value.is_string()) return value.get_ref<const std::string&>().size() + 2;
  if (!value.is_structured()) return 24;
  std::size_t size = 2;
  for (auto item = value.begin(); item != value.end() && size <= limit; ++item) {
    size += (value.is_object() ? item.key().size() + 4 : 1) + text_size(*item, limit);
  }
  return size;
}

std::string to_utf8(const QStringList& pieces) {
  std::string text;
  for (const QString& piece : pieces) {
    const QByteArray bytes = piece.toUtf8();
    text.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }
  return text;
}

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
  bridge_.on_piece = std::bind_front(&Page::handle_piece, this);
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

void Page::handle_piece(double id, const QString& piece) {
  if (!arriving_ || arriving_->id != id) arriving_ = Arriving{.id = id};
  arriving_->units += piece.size();
  // Past the bound the rest is let go, and the request is refused once its end comes.
  if (arriving_->units <= kMaxRequestUnits) arriving_->pieces.append(piece);
}

void Page::handle_request(double id, const QString& name, const QString& arguments) {
  const Reply<Json> reply = [page = QPointer(this), id](Result<Json> answer) {
    if (!page) return;
    // An error can quote what it refuses, which may be a whole picture.
    page->send(answer ? Json{{"id", id}, {"value", *std::move(answer)}}
                      : Json{{"id", id}, {"error", cut_to(answer.error(), kMaxErrorBytes)}});
  };
  QStringList text;
  qsizetype units = arguments.size();
  if (arriving_ && arriving_->id == id) {
    text = std::move(arriving_->pieces);
    units += arriving_->units;
  }
  arriving_.reset();
  text.append(arguments);
  std::string command = name.toStdString();
  if (!holds_own_document()) return reply(fail("Command {} not allowed by ACL", command));
  if (units > kMaxRequestUnits) {
    return reply(fail("Command {} is too long to read: {} characters", command, units));
  }
  if (unread_ > 0 && (unread_ >= kMaxUnreadRequests || unread_units_ + units > kMaxUnreadUnits)) {
    return reply(
        fail("Command {} refused: too many requests of this window wait to be read", command));
  }
  ++unread_;
  unread_units_ += units;
  requests_.run([&commands = commands_, &tasks = tasks_, page = QPointer(this), caller = caller_,
                 command = std::move(command), text = std::move(text), id, units, reply] {
    auto call = commands.decode_request(command, caller, to_utf8(text), reply);
    tasks.post([page, id, units, call = std::move(call)] {
      if (page) page->read(id, units);
      call();
    });
  });
}

// Tells the page that its request has been read, so that it may send what it holds back.
void Page::read(double id, qsizetype units) {
  --unread_;
  unread_units_ -= units;
  send({{"read", id}});
}

void Page::send(Json message) {
  auto outgoing = std::make_shared<Outgoing>();
  outbox_.push_back(outgoing);
  if (text_size(message, kLongestWrittenHere) <= kLongestWrittenHere) {
    outgoing->text = QString::fromStdString(json_text(message));
    outgoing->written = true;
    return pass_on();
  }
  const auto write = [message = std::move(message)] {
    return Result<QString>(QString::fromStdString(json_text(message)));
  };
  tasks_.run(write, [page = QPointer(this), outgoing](Result<QString> text) {
    // Nothing can be said instead: the message may be any answer or event.
    if (!text) log::error("Cannot write a message to a page: {}", text.error());
    outgoing->text = text ? *std::move(text) : QString();
    outgoing->written = true;
    if (page) page->pass_on();
  });
}

void Page::pass_on() {
  if (passing_on_) return;
  while (!outbox_.empty() && outbox_.front()->written) {
    Outgoing& front = *outbox_.front();
    if (front.text.size() - front.sent <= kPieceUnits) {
      if (!front.text.isEmpty()) Q_EMIT bridge_.delivered(front.text.mid(front.sent));
      outbox_.pop_front();
      continue;
    }
    // A piece never ends between the two halves of a character.
    qsizetype end = front.sent + kPieceUnits;
    if (front.text.at(end - 1).isHighSurrogate()) --end;
    Q_EMIT bridge_.deliveredPart(front.text.mid(front.sent, end - front.sent));
    front.sent = end;
    passing_on_ = true;
    return tasks_.post([page = QPointer(this)] {
      if (!page) return;
      page->passing_on_ = false;
      page->pass_on();
    });
  }
}

}  // namespace korvo
