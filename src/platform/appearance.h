#pragma once

#include <functional>
#include <memory>

namespace korvo::platform {

// The desktop's choice between light and dark. Main thread only.
class Appearance {
 public:
  virtual ~Appearance() = default;
  virtual bool prefers_dark() const = 0;
};

std::unique_ptr<Appearance> make_appearance(std::function<void()> on_change);

}  // namespace korvo::platform
