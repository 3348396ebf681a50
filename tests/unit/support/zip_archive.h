#pragma once

#include <string>
#include <vector>

#include <archive.h>
#include <archive_entry.h>

#include "base/path.h"

namespace korvo {

struct ZipEntry {
  std::string name;
  // For a link, its target.
  std::string content;
  int mode = AE_IFREG | 0644;
};

inline void write_zip(const Path& file, const std::vector<ZipEntry>& entries) {
  archive* writer = archive_write_new();
  archive_write_set_format_zip(writer);
  archive_write_open_filename(writer, file.c_str());
  for (const auto& [name, content, mode] : entries) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, name.c_str());
    archive_entry_set_mode(entry, static_cast<mode_t>(mode));
    const bool is_link = archive_entry_filetype(entry) == AE_IFLNK;
    if (is_link) archive_entry_set_symlink(entry, content.c_str());
    archive_entry_set_size(entry, is_link ? 0 : std::ssize(content));
    archive_write_header(writer, entry);
    if (!is_link) archive_write_data(writer, content.data(), content.size());
    archive_entry_free(entry);
  }
  archive_write_free(writer);
}

}  // namespace korvo
