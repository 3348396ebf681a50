set(KORVO_DEPLOYMENT ${CMAKE_SOURCE_DIR}/assets/deployment.json
  CACHE FILEPATH "The deployment settings that are built into the executable")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KORVO_DEPLOYMENT})
file(READ ${KORVO_DEPLOYMENT} deployment_json)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/build_config.h CONTENT [[
#pragma once

namespace korvo::build_config {
inline constexpr char kVersion[] = "@PROJECT_VERSION@";
inline constexpr char kDeployment[] = R"json(@deployment_json@)json";
}
]] @ONLY)
