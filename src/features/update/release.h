#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace korvo::update {

enum class ReleaseType { kNormal, kForce, kQuietForce };

// What the manifest says of the newest release, for this platform.
struct Release {
  std::string version;
  std::string notes;
  std::string pub_date;
  std::string type_name = "normal";
  std::string pop_frequency = "time";
  std::string url;
  std::string signature;

  ReleaseType type() const;
};

// Whether a package's signed trusted comment is for this release: minisign's "key:value" fields,
// apart by tabs or blanks, must hold "version:" with the release's version and "file:" with the
// name that its address ends in. Else an old package could be served as a new release.
Result<> check_signed_release(std::string_view trusted_comment, const Release& release);

// Empty when the manifest's release is not newer than `installed_version`.
Result<std::optional<Release>> find_newer_release(std::string_view manifest,
                                                  std::string_view installed_version);

}  // namespace korvo::update
