#include "base/encoding.h"
#include "base/files.h"
#include "imaging/codec.h"
#include "shell/services/services.h"

namespace korvo {
namespace {

constexpr Links kChecked = Links::kRefused;

Result<Json> describe_folder(const Path& folder) {
  return list_folder(folder, kChecked).map([](const std::vector<Path>& paths) {
    Json entries = Json::array();
    for (const Path& path : paths) {
      std::error_code unreadable;
      const auto status = std::filesystem::status(path, unreadable);
      entries.push_back({{"name", path.filename().string()},
                         {"isDirectory", std::filesystem::is_directory(status)},
                         {"isFile", std::filesystem::is_regular_file(status)}});
    }
    return entries;
  });
}

Result<> make_one_folder(const Path& folder) {
  if (!is_folder(folder.parent_path())) return fail("No such folder: {}", folder.parent_path());
  return make_folder(folder, kChecked);
}

Result<> make_folders(const Path& folder) {
  return make_folder(folder, kChecked);
}

Result<> remove_one(const Path& path) {
  return remove_file(path, kChecked);
}

Result<> remove_all(const Path& path) {
  return remove_tree(path, kChecked);
}

Result<std::string> read_checked(const Path& file) {
  return read_file(file, kChecked);
}

}  // namespace

void add_file_services(Commands& commands, Clipboard& clipboard, Tasks& tasks) {
  // On a worker, because a save folder can be on a slow or absent drive.
  const auto in_scope = [&](auto reply, const PathInScope& path, auto operation) {
    tasks.run([path, operation] { return path.resolved.and_then(operation); }, reply);
  };

  commands.async("fs.exists", {"path"}, [=](Reply<bool> reply, PathInScope path) {
    in_scope(reply, path,
             [](const Path& file) { return Result<bool>(path_exists(file, kChecked)); });
  });
  commands.async("fs.read_dir", {"path"}, [=](Reply<Json> reply, PathInScope path) {
    in_scope(reply, path, describe_folder);
  });
  commands.async("fs.mkdir", {"path", "recursive"},
                 [=](Reply<> reply, PathInScope path, std::optional<bool> recursive) {
                   in_scope(reply, path,
                            recursive.value_or(false) ? make_folders : make_one_folder);
                 });
  commands.async("fs.remove", {"path", "recursive"},
                 [=](Reply<> reply, PathInScope path, std::optional<bool> recursive) {
                   in_scope(reply, path, recursive.value_or(false) ? remove_all : remove_one);
                 });
  commands.async("fs.read_file", {"path"}, [=](Reply<std::string> reply, PathInScope path) {
    in_scope(reply, path, [](const Path& file) { return read_checked(file).map(to_base64); });
  });
  // A page that shows a picture smaller than it is asks for it at that size, and lays it out by
  // its own size.
  commands.async("fs.picture_size", {"path"}, [=](Reply<Json> reply, PathInScope path) {
    in_scope(reply, path, [](const Path& file) {
      return imaging::read_size(file, kChecked).map([](PhysicalSize size) {
        return Json{{"width", size.width}, {"height", size.height}};
      });
    });
  });
  commands.async("fs.write_file", {"path", "data"},
                 [=](Reply<> reply, PathInScope path, std::string data) {
                   in_scope(reply, path, [data = std::move(data)](const Path& file) {
                     return from_base64(data).and_then([&](const std::string& bytes) {
                       return replace_file(file, bytes, Access::kDefault, kChecked);
                     });
                   });
                 });
  commands.sync("clipboard.write_text", {"text"},
                [&clipboard](std::string text) { return clipboard.write_text(text); });
  commands.async("clipboard.write_image", {"path"},
                 [=, &clipboard](Reply<> reply, PathInScope png_file) {
                   const auto write = [reply, &clipboard](Result<std::string> png) {
                     reply(png.and_then([&](const std::string& bytes) {
                       return clipboard.write_png(QByteArray::fromStdString(bytes));
                     }));
                   };
                   in_scope(write, png_file, read_checked);
                 });
}

}  // namespace korvo
