#pragma once

#include <functional>
#include <string>

#include "base/files.h"
#include "imaging/picture.h"

namespace korvo {
class Clipboard;
class Messages;
class Store;
class Tasks;
struct Context;
struct Folders;
struct PathInScope;
}  // namespace korvo

namespace korvo::screenshot {

// Brings a finished picture to the user, for every feature that makes one. Success is announced
// here; what a failure is called is up to the caller. Main thread only; the work is done off it.
class Delivery {
 public:
  struct Services {
    const Folders& folders;
    Tasks& tasks;
    const Store& store;
    Clipboard& clipboard;
    Messages& messages;
    std::function<void(const std::string& file_name)> announce_in_gallery;
  };

  explicit Delivery(Context& context);
  explicit Delivery(Services services) : services_(std::move(services)) {}

  // Where a picture goes: a file that a page named, within the scope, or one that the
  // application chose itself.
  struct Target {
    Path given;
    // The path to write, and whether links on its way are refused.
    Result<Path> path;
    Links links;

    static Target named(const PathInScope& file);
    static Target own(Path file);
    bool is_none() const { return given.empty(); }
  };

  // Also makes the automatic save, unless its path is empty. When only that fails the user is told
  // so, and the copy counts.
  void copy(imaging::Picture picture, Target auto_save, Reply<> done);

  // The format follows the extension, and a failure leaves an existing file as it was.
  // Into the gallery, with a thumbnail; the home window hears of it.
  void save_in_gallery(imaging::Picture picture, Target file, Reply<> done);
  // To the file of "save as", which the user chose: in the dialog, which adds it to the scope, or
  // in the manual save folder. The user is told when it is there.
  void save_as(imaging::Picture picture, const PathInScope& file, Reply<> done);

  // Saves into the gallery, if the user wants every picture kept.
  void auto_save(imaging::Picture picture, Target file, Reply<> done);

  // Where an automatic save goes when no page has named a file for it.
  Target new_gallery_file() const;

 private:
  void save(imaging::Picture picture, std::function<Result<>()> write, Path file, bool in_gallery,
            Reply<> done);
  bool keeps_every_picture() const;
  void write_clipboard_with_retry(imaging::Picture picture, int attempt, Reply<> done);

  Services services_;
};

}  // namespace korvo::screenshot
