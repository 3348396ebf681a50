#include "base/deployment.h"

#include <QHostAddress>
#include <QUrl>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"
#include "build_config.h"

namespace korvo {
namespace {

enum class Kind { kHost, kAddress, kText };

struct Setting {
  const char* key;
  std::string Deployment::*member;
  Kind kind;
};

constexpr Setting kSettings[] = {
    {"apiHost", &Deployment::api_host, Kind::kHost},
    {"staticHost", &Deployment::static_host, Kind::kHost},
    {"bucketHost", &Deployment::bucket_host, Kind::kHost},
    {"analyticsHost", &Deployment::analytics_host, Kind::kHost},
    {"websiteUrl", &Deployment::website_url, Kind::kAddress},
    {"productSiteUrl", &Deployment::product_site_url, Kind::kAddress},
    {"otherProductSiteUrl", &Deployment::other_product_site_url, Kind::kAddress},
    {"updateKey", &Deployment::update_key, Kind::kText},
    {"ffmpegSha256", &Deployment::ffmpeg_sha256, Kind::kText},
    {"reportKey", &Deployment::report_key, Kind::kText},
};

void take_values(const Result<Json>& values, Deployment& deployment) {
  if (!values) return log::error("Ignoring the deployment settings: {}", values.error());
  for (const auto& [key, member, kind] : kSettings) {
    std::string value = text_member(*values, key, deployment.*member);
    if (kind != Kind::kText && !value.empty() && !is_secure_address(value)) {
      log::error("The deployment setting {} must be HTTPS, or HTTP on loopback", key);
      value.clear();
    }
    while (kind == Kind::kHost && value.ends_with('/')) value.pop_back();
    deployment.*member = std::move(value);
  }
}

}  // namespace

Deployment Deployment::load(const Path& file) {
  Deployment deployment;
  take_values(parse_json(build_config::kDeployment), deployment);
  if (path_exists(file)) take_values(read_file(file).and_then(parse_json), deployment);
  return deployment;
}

Json Deployment::to_json() const {
  Json values;
  for (const Setting& setting : kSettings) values[setting.key] = this->*setting.member;
  return values;
}

bool is_secure_address(std::string_view address) {
  const QUrl url(QString::fromUtf8(address));
  if (!url.isValid() || url.host().isEmpty()) return false;
  const bool loopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
  return url.scheme() == "https" || (url.scheme() == "http" && loopback);
}

}  // namespace korvo
