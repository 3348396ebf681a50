#include "shell/schemes.h"

#include <QBuffer>
#include <QFile>
#include <QMimeDatabase>
#include <QPointer>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <algorithm>
#include <optional>
#include <string>
#include <variant>

#include <unistd.h>

#include "base/files.h"
#include "base/tasks.h"
#include "imaging/codec.h"
#include "imaging/png.h"
#include "imaging/scaled_decode.h"
#include "shell/permissions.h"

namespace korvo {
namespace {

constexpr char kPageScheme[] = "korvo";
constexpr char kSharedHost[] = "app";
constexpr char kWindowHostPrefix[] = "window-";
constexpr char kFileScheme[] = "korvo-file";
constexpr char kMemoryHost[] = "memory";

// Reads shared bytes in place.
class SharedBuffer final : public QBuffer {
 public:
  explicit SharedBuffer(const MemoryFiles::File& file) : owner_(file.owner) {
    setData(QByteArray::fromRawData(file.bytes.data(), std::ssize(file.bytes)));
  }

 private:
  std::shared_ptr<const void> owner_;
};

void reply_with(QWebEngineUrlRequestJob* job, const QByteArray& content_type,
                std::unique_ptr<QIODevice> body) {
  if (!body->open(QIODevice::ReadOnly)) return job->fail(QWebEngineUrlRequestJob::RequestFailed);
  // The engine reads on a thread of its own, until the job is gone.
  QObject::connect(job, &QObject::destroyed, body.get(), &QObject::deleteLater);
  job->reply(content_type, body.release());
}

void reply_with(QWebEngineUrlRequestJob* job, const MemoryFiles::File& file) {
  reply_with(job, QByteArray::fromStdString(file.content_type),
             std::make_unique<SharedBuffer>(file));
}

class PageHandler final : public QWebEngineUrlSchemeHandler {
 public:
  PageHandler(AssetTable pages, const ServiceOrigins& origins, QObject* parent)
      : QWebEngineUrlSchemeHandler(parent), pages_(std::move(pages)), origins_(origins) {}

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    auto asset = find_asset(pages_, job->requestUrl().path(QUrl::FullyEncoded).toStdString());
    if (!asset) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    if (asset->content_type == "text/html") {
      asset->bytes = with_service_origins(std::move(asset->bytes), origins_);
    }
    reply_with(job, MemoryFiles::File::of(asset->content_type, std::move(asset->bytes)));
  }

 private:
  AssetTable pages_;
  const ServiceOrigins& origins_;
};

// A picture asked for no larger than `fit=WxH`, in device pixels: a page that shows it smaller
// than it is then never holds it whole. Without a valid bound the whole file is served.
std::optional<PhysicalSize> fit_of(const QUrl& url) {
  const QStringList sides = QUrlQuery(url).queryItemValue("fit").split('x');
  if (sides.size() != 2) return std::nullopt;
  bool wide = false;
  bool high = false;
  const PhysicalSize bound{sides[0].toInt(&wide), sides[1].toInt(&high)};
  if (!wide || !high || bound.width < 1 || bound.height < 1) return std::nullopt;
  return bound;
}

// What a file load answers: the file as it is opened, or, for a picture asked for at a size, its
// bytes read once, shrunk where it is larger.
struct InMemory {
  std::string bytes;
  bool shrunk = false;
};
using Served = std::variant<int, InMemory>;

Result<Served> serve(const FileScope& scope, const std::string& file,
                     std::optional<PhysicalSize> fit) {
  const auto allowed = scope.check(file);
  if (!allowed) return fail(allowed.error());
  if (!fit) {
    return open_regular_file(*allowed, Links::kRefused).map([](int opened) {
      return Served(opened);
    });
  }
  return read_file(*allowed, Links::kRefused).and_then([&](std::string bytes) -> Result<Served> {
    const auto size = imaging::decode_size(bytes);
    if (!size || (size->width <= fit->width && size->height <= fit->height)) {
      return Served(InMemory{std::move(bytes)});
    }
    return imaging::decode_within(bytes, *fit)
        .and_then([](const imaging::Scaled& scaled) { return imaging::encode_png(scaled.image); })
        .map([](std::string png) {
          return Served(InMemory{std::move(png), true});
        });
  });
}

void answer(QWebEngineUrlRequestJob* job, const QString& path, Served served) {
  const QByteArray type =
      QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toUtf8();
  if (auto* in_memory = std::get_if<InMemory>(&served)) {
    auto body = std::make_unique<QBuffer>();
    body->setData(QByteArray::fromStdString(in_memory->bytes));
    return reply_with(job, in_memory->shrunk ? "image/png" : type, std::move(body));
  }
  const int opened = std::get<int>(served);
  auto body = std::make_unique<QFile>();
  if (!body->open(opened, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
    ::close(opened);
    return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
  }
  QObject::connect(job, &QObject::destroyed, body.get(), &QObject::deleteLater);
  job->reply(type, body.release());
}

class FileHandler final : public QWebEngineUrlSchemeHandler {
 public:
  FileHandler(QWebEngineProfile& profile, const MemoryFiles& memory, const FileScope& scope,
              Tasks& tasks)
      : profile_(profile), memory_(memory), scope_(scope), tasks_(tasks) {
    profile.installUrlSchemeHandler(kFileScheme, this);
  }
  ~FileHandler() override { profile_.removeUrlSchemeHandler(this); }

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    // The engine lets any origin read a scheme that allows CORS.
    if (!is_own_origin(job->initiator())) return job->fail(QWebEngineUrlRequestJob::RequestDenied);

    const QString path = job->requestUrl().path(QUrl::FullyDecoded);
    if (job->requestUrl().host() == kMemoryHost) {
      if (const auto* file = memory_.find(path.mid(1).toStdString())) return reply_with(job, *file);
      return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    }
    // A file on a slow drive, or a pipe, must hold up no window: it is opened on a worker. It is
    // served as the commands use a path: within the scope, resolved once, no link followed after.
    tasks_.run([&scope = scope_, file = path.toStdString(),
                fit = fit_of(job->requestUrl())] { return serve(scope, file, fit); },
               [job = QPointer(job), path](Result<Served> served) {
                 if (job && served) return answer(job, path, std::move(*served));
                 if (job) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
                 if (served && std::holds_alternative<int>(*served))
                   ::close(std::get<int>(*served));
               });
  }

 private:
  QWebEngineProfile& profile_;
  const MemoryFiles& memory_;
  const FileScope& scope_;
  Tasks& tasks_;
};

}  // namespace

void register_schemes() {
  for (const char* name : {kPageScheme, kFileScheme}) {
    QWebEngineUrlScheme scheme(name);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
  }
}

void install_page_handler(QWebEngineProfile& profile, AssetTable pages,
                          const ServiceOrigins& origins) {
  profile.installUrlSchemeHandler(kPageScheme,
                                  new PageHandler(std::move(pages), origins, &profile));
}

std::unique_ptr<QObject> install_file_handler(QWebEngineProfile& profile, const MemoryFiles& memory,
                                              const FileScope& scope, Tasks& tasks) {
  return std::make_unique<FileHandler>(profile, memory, scope, tasks);
}

std::string shared_page_host() {
  return kSharedHost;
}

std::string own_page_host(int window_number) {
  return kWindowHostPrefix + std::to_string(window_number);
}

QUrl page_url(std::string_view host, std::string_view route) {
  return QUrl(
      QString("%1://%2%3").arg(kPageScheme, QString::fromUtf8(host), QString::fromUtf8(route)));
}

bool is_own_origin(const QUrl& url) {
  if (url.scheme() != kPageScheme) return false;
  const QString host = url.host();
  if (host == kSharedHost) return true;
  if (!host.startsWith(kWindowHostPrefix)) return false;
  const QStringView number = QStringView(host).mid(std::size(kWindowHostPrefix) - 1);
  return !number.isEmpty() && std::ranges::all_of(number, [](QChar c) { return c.isDigit(); });
}

}  // namespace korvo
