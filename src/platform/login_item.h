#pragma once

#include <memory>
#include <string>

#include "base/path.h"
#include "base/result.h"

namespace korvo::platform {

// The application's place among the programs that the desktop starts at login.
class LoginItem {
 public:
  virtual ~LoginItem() = default;

  virtual bool is_enabled() const = 0;
  virtual Result<> enable(const Path& program, const std::string& argument) = 0;
  virtual Result<> disable() = 0;
};

// `user_config` is the folder that holds the configuration of all the user's programs.
std::unique_ptr<LoginItem> make_login_item(const Path& user_config);

}  // namespace korvo::platform
