#include "features/update/release.h"

#include <QRegularExpression>
#include <QUrl>
#include <QVersionNumber>
#include <tuple>

#include <nlohmann/json.hpp>

#include "base/json.h"

namespace korvo::update {
namespace {

constexpr char kPlatform[] = "linux-x86_64";

// Orders as releases do: by number, and a pre-release before the release that it leads to.
using Version = std::tuple<QVersionNumber, bool>;

Result<Version> parse_version(std::string_view text) {
  static const QRegularExpression kSemanticVersion(R"(^v?(\d+\.\d+\.\d+)(-[\w.-]+)?(\+[\w.-]+)?$)");
  const auto match = kSemanticVersion.match(QString::fromUtf8(text));
  if (!match.hasMatch()) return fail("无效的版本号: {}", text);
  return Version{QVersionNumber::fromString(match.captured(1)), match.captured(2).isEmpty()};
}

std::string without_prefix(std::string version) {
  if (version.starts_with('v')) version.erase(0, 1);
  return version;
}

std::string field(std::string_view trusted_comment, std::string_view key) {
  const QStringList fields =
      QString::fromUtf8(trusted_comment).split(QRegularExpression(R"([\t ]+)"), Qt::SkipEmptyParts);
  const QString prefix = QString::fromUtf8(key) + ':';
  for (const QString& each : fields) {
    if (each.startsWith(prefix)) return each.mid(prefix.size()).toStdString();
  }
  return {};
}

}  // namespace

Result<> check_signed_release(std::string_view trusted_comment, const Release& release) {
  if (without_prefix(field(trusted_comment, "version")) != without_prefix(release.version))
    return fail("更新包的签名不是版本 {} 的", release.version);
  const std::string file_name = QUrl(QString::fromStdString(release.url)).fileName().toStdString();
  if (file_name.empty() || field(trusted_comment, "file") != file_name)
    return fail("更新包的签名不是文件 {} 的", file_name);
  return {};
}

ReleaseType Release::type() const {
  if (type_name == "force") return ReleaseType::kForce;
  if (type_name == "quietForce") return ReleaseType::kQuietForce;
  return ReleaseType::kNormal;
}

Result<std::optional<Release>> find_newer_release(std::string_view manifest,
                                                  std::string_view installed_version) {
  const auto json = parse_json(manifest);
  if (!json) return fail(json.error());
  Release release;
  release.version = text_member(*json, "version");

  const auto offered = parse_version(release.version);
  if (!offered) return fail(offered.error());
  const auto installed = parse_version(installed_version);
  if (!installed) return fail(installed.error());
  if (*offered <= *installed) return std::nullopt;

  const Json::json_pointer package(fmt::format("/platforms/{}", kPlatform));
  if (json->contains(package)) {
    release.url = text_member(json->at(package), "url");
    release.signature = text_member(json->at(package), "signature");
  }
  if (release.url.empty() || release.signature.empty())
    return fail("没有适用于 {} 的更新包", kPlatform);

  release.version = without_prefix(release.version);
  release.notes = text_member(*json, "notes");
  release.pub_date = text_member(*json, "pub_date");
  release.type_name = text_member(*json, "type", release.type_name);
  release.pop_frequency = text_member(*json, "pop_frequency", release.pop_frequency);
  return release;
}

}  // namespace korvo::update
