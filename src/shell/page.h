#pragma once

#include <QStringList>
#include <QWebEnginePage>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/json.h"
#include "base/tasks.h"
#include "shell/commands.h"

class QWebEngineLoadingInfo;

namespace korvo {

// The two ends of the channel that bridge.js talks through.
class Bridge final : public QObject {
  Q_OBJECT

 public:
  std::function<void(double id, const QString& name, const QString& arguments)> on_request;

  Q_INVOKABLE void request(double id, const QString& name, const QString& arguments) {
    on_request(id, name, arguments);
  }

  // The first pieces of a long request's text, in order; `request` brings the last.
  std::function<void(double id, const QString& piece)> on_piece;

  Q_INVOKABLE void part(double id, const QString& piece) { on_piece(id, piece); }

  std::function<void(double token)> on_frames_passed;

  Q_INVOKABLE void framesPassed(double token) { on_frames_passed(token); }

 Q_SIGNALS:
  // The first pieces of a long message, in order; `delivered` brings the last.
  void deliveredPart(const QString& piece);
  void delivered(const QString& message);
};

// The document in one window. It never leaves the application's origin.
class Page final : public QWebEnginePage {
 public:
  Page(QWebEngineProfile& profile, const Commands& commands, Tasks& tasks, Caller caller,
       QObject* parent);

  // Called, later, when the window has gone to a document that the engine did not ask us about.
  // From then on this page is refused everything, so it must be replaced.
  std::function<void()> on_stray;

  // What the next document finds as `korvo.info`.
  void set_info(const Json& info);

  // Subscriptions are counted; `any_target` also hears what is sent to other windows.
  void listen(const std::string& event, bool any_target);
  void unlisten(const std::string& event, bool any_target);

  // Passes the event on if the page listens for it. No target means every window.
  void deliver(const std::string& event, const Json& payload,
               const std::optional<std::string>& target);

  // See `Window::after_frames`.
  void after_frames(int count, std::function<void()> then);

 private:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool is_main_frame) override;
  void follow(const QWebEngineLoadingInfo& loading);
  void stray();
  bool may_load() const;
  bool holds_own_document() const;
  QStringList chooseFiles(FileSelectionMode mode, const QStringList& old_files,
                          const QStringList& accepted) override;
  void handle_piece(double id, const QString& piece);
  void handle_request(double id, const QString& name, const QString& arguments);
  void read(double id, qsizetype units);
  void send(Json message);
  void pass_on();

  const Commands& commands_;
  Tasks& tasks_;
  Caller caller_;
  Bridge bridge_;
  // Read off the main thread, where a request of many megabytes holds up no other window, and in
  // the order sent: a page that sets a value and then reads it must find it. What else the page
  // says keeps its place among them.
  Tasks::Sequence requests_{tasks_};
  // The text of a long request, as far as it has come. The pieces are shared, not copied, since
  // a copy of many megabytes would hold the main thread as long as reading them there.
  struct Arriving {
    double id = 0;
    QStringList pieces;
    qsizetype units = 0;
  };
  std::optional<Arriving> arriving_;
  // Requests on their way to a worker's reading, and the length of their text: what a page can
  // make us hold before a handler sees it.
  int unread_ = 0;
  qsizetype unread_units_ = 0;
  // What goes to the page, in the order sent. A long message is written on a worker and goes in
  // pieces, one per turn of the main thread, so that it holds up no other window; what comes
  // after it waits.
  struct Outgoing {
    QString text;
    bool written = false;
    qsizetype sent = 0;
  };
  std::deque<std::shared_ptr<Outgoing>> outbox_;
  bool passing_on_ = false;
  std::map<std::pair<std::string, bool>, int> subscriptions_;
  std::map<double, std::function<void()>> frame_waits_;
  double next_frame_wait_ = 0;
  // Loads under way of another origin's address. Should one be about:blank, it would take over
  // our origin, and with it the file scheme, without asking.
  int foreign_loads_ = 0;
  bool strayed_ = false;
};

}  // namespace korvo
