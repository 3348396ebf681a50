#include "features/recording/failure_words.h"

namespace korvo::recording {
namespace {

struct Reason {
  std::string_view system_words;
  std::string_view user_words;
};

constexpr Reason kReasons[] = {
    {"No space left on device", "磁盘空间不足"},
    {"Disk quota exceeded", "磁盘配额已用完"},
    {"Read-only file system", "录屏目录所在的磁盘只读"},
    {"Permission denied", "没有写入录屏目录的权限"},
};

}  // namespace

std::string in_user_words(std::string_view reason) {
  for (const auto& [system_words, user_words] : kReasons) {
    if (reason.find(system_words) != std::string_view::npos) return std::string(user_words);
  }
  return std::string(reason);
}

}  // namespace korvo::recording
