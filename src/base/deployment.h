#pragma once

#include <string>
#include <string_view>

#include "base/json.h"
#include "base/path.h"

namespace korvo {

// What differs between one distribution of the application and another. An empty address means
// that the service does not exist, and nothing is asked of it. Hosts have no trailing slash.
struct Deployment {
  std::string api_host;
  std::string static_host;
  std::string bucket_host;
  std::string analytics_host;
  std::string website_url;
  std::string product_site_url;
  std::string other_product_site_url;
  std::string update_key;
  std::string ffmpeg_sha256;
  std::string report_key;

  // The built-in values, overridden by those in `file` if there is one.
  static Deployment load(const Path& file);

  Json to_json() const;
};

// HTTPS, or HTTP that does not leave this machine.
bool is_secure_address(std::string_view address);

}  // namespace korvo
