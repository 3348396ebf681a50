#include "shell/page_policy.h"

#include <QRegularExpression>
#include <QUrl>

namespace korvo {
namespace {

constexpr std::string_view kPolicyStart = "http-equiv=\"Content-Security-Policy\" content=\"";

// Scheme, host and port alone, and only what a policy reads as one source: a host may hold
// characters that would end it, or the attribute.
std::string origin_of(const std::string& address) {
  const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != "https" && url.scheme() != "http")) return "";
  const QString origin = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery |
                                      QUrl::RemoveFragment)
                             .toString();
  static const QRegularExpression kSource(
      R"(^https?://[A-Za-z0-9.\-]+(:[0-9]+)?$|^https?://\[[0-9A-Fa-f:.]+\](:[0-9]+)?$)");
  return kSource.match(origin).hasMatch() ? origin.toStdString() : "";
}

}  // namespace

ServiceOrigins service_origins(const Deployment& deployment) {
  return {
      {"apiHost", origin_of(deployment.api_host)},
      {"staticHost", origin_of(deployment.static_host)},
      {"bucketHost", origin_of(deployment.bucket_host)},
      {"analyticsHost", origin_of(deployment.analytics_host)},
  };
}

std::string with_service_origins(std::string page, const ServiceOrigins& origins) {
  const auto start = page.find(kPolicyStart);
  if (start == std::string::npos) return page;
  const auto content = start + kPolicyStart.size();
  const auto end = page.find('"', content);
  if (end == std::string::npos) return page;
  std::string policy = page.substr(content, end - content);
  for (const auto& [key, origin] : origins) {
    const std::string name = "%" + key + "%";
    for (auto at = policy.find(name); at != std::string::npos; at = policy.find(name, at)) {
      policy.replace(at, name.size(), origin);
      at += origin.size();
    }
  }
  return page.replace(content, end - content, policy);
}

}  // namespace korvo
