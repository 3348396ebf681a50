#include "base/download.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <memory>

#include "base/deployment.h"

namespace korvo {

Result<std::string> download(const Download& request) {
  if (!is_secure_address(request.url)) return fail("not a secure address: {}", request.url);

  QNetworkRequest get(QUrl(QString::fromStdString(request.url)));
  get.setTransferTimeout(static_cast<int>(request.timeout.count()));
  get.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                   QNetworkRequest::UserVerifiedRedirectPolicy);

  QEventLoop loop;
  QNetworkAccessManager network;
  const std::unique_ptr<QNetworkReply> reply(network.get(get));
  std::string body;
  std::string refusal;
  const auto refuse = [&](std::string reason) {
    refusal = std::move(reason);
    reply->abort();
  };

  QObject::connect(reply.get(), &QNetworkReply::redirected, &loop, [&](const QUrl& target) {
    if (!is_secure_address(target.toString().toStdString())) {
      return refuse("redirected to an insecure address");
    }
    Q_EMIT reply->redirectAllowed();
  });
  QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
    const QByteArray chunk = reply->readAll();
    body.append(chunk.data(), chunk.size());
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const std::int64_t total = length.isValid() ? length.toLongLong() : -1;
    if (std::max<std::int64_t>(total, std::ssize(body)) > request.max_bytes) {
      return refuse(fmt::format("larger than {} bytes", request.max_bytes));
    }
    if (request.on_progress) request.on_progress(std::ssize(body), total);
  });
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  const std::stop_callback on_stop(request.stop, [&] {
    QMetaObject::invokeMethod(
        &loop, [&] { refuse("cancelled"); }, Qt::QueuedConnection);
  });
  loop.exec();

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (!refusal.empty()) return fail(refusal);
  if (status != 0 && status / 100 != 2) return fail("HTTP {}", status);
  if (reply->error() == QNetworkReply::OperationCanceledError) return fail("timed out");
  if (reply->error() != QNetworkReply::NoError) return fail(reply->errorString().toStdString());
  return body;
}

}  // namespace korvo
