#pragma once

#include <utility>

#include <unistd.h>

namespace korvo {

// A file descriptor, closed with its holder.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~Descriptor() {
    if (number_ >= 0) ::close(number_);
  }

  int get() const { return number_; }
  // Hands the descriptor over to whoever closes it next.
  int release() { return std::exchange(number_, -1); }

 private:
  int number_ = -1;
};

}  // namespace korvo
