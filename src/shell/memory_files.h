#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace korvo {

// Bytes that pages can load as "korvo-file://memory/<name>" with no trip over the disk.
// A page that is still loading them keeps them alive. Main thread only.
class MemoryFiles {
 public:
  struct File {
    std::string content_type;
    std::string_view bytes;
    // Whatever holds the bytes.
    std::shared_ptr<const void> owner;

    static File of(std::string content_type, std::string bytes) {
      const auto owner = std::make_shared<const std::string>(std::move(bytes));
      return {std::move(content_type), *owner, owner};
    }
  };

  void publish(const std::string& name, File file) { files_[name] = std::move(file); }
  void withdraw(const std::string& name) { files_.erase(name); }

  const File* find(const std::string& name) const {
    const auto file = files_.find(name);
    return file != files_.end() ? &file->second : nullptr;
  }

 private:
  std::map<std::string, File> files_;
};

}  // namespace korvo
