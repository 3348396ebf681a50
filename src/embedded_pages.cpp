#include "embedded_pages.h"

// pages.bin holds the files one after the other, in the order of pages.inc.
asm(R"(
  .pushsection .rodata
  .hidden korvo_page_bytes
korvo_page_bytes:
  .incbin "pages.bin"
  .popsection
)");
extern "C" const char korvo_page_bytes[];

namespace korvo {

std::map<std::string, std::string_view> embedded_pages() {
  constexpr std::pair<const char*, std::size_t> kFiles[] = {
#include "pages.inc"
  };
  std::map<std::string, std::string_view> pages;
  const char* next = korvo_page_bytes;
  for (const auto& [key, size] : kFiles) {
    pages.emplace(key, std::string_view(next, size));
    next += size;
  }
  return pages;
}

}  // namespace korvo
