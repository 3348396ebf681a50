#pragma once

#include <map>
#include <string>

#include "base/deployment.h"

namespace korvo {

// The origins of the services, by the key that a page's load policy names them with ("apiHost").
using ServiceOrigins = std::map<std::string, std::string>;

ServiceOrigins service_origins(const Deployment& deployment);

// The page with each `%key%` of its load policy replaced by that service's origin, or by nothing
// where the service is not set: a page may load only from the services that it talks to.
std::string with_service_origins(std::string page, const ServiceOrigins& origins);

}  // namespace korvo
