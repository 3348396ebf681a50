#pragma once

#include <functional>
#include <string>

#include "imaging/picture.h"

namespace korvo {
class Clipboard;
class FileScope;
class Messages;
class Store;
class Tasks;
struct Context;
struct Folders;
}  // namespace korvo

namespace korvo::screenshot {

enum class SaveKind {
  kSaveAs,   // the user chose the file, and is told when it is there
  kGallery,  // with a thumbnail, and the home window hears of it
};

// Brings a finished picture to the user, for every feature that makes one. Success is announced
// here; what a failure is called is up to the caller. Main thread only; the work is done off it.
class Delivery {
 public:
  struct Services {
    const Folders& folders;
    Tasks& tasks;
    const Store& store;
    const FileScope& file_scope;
    Clipboard& clipboard;
    Messages& messages;
    std::function<void(const std::string& file_name)> announce_in_gallery;
  };

  explicit Delivery(Context& context);
  explicit Delivery(Services services) : services_(std::move(services)) {}

  // Also makes the automatic save, unless its path is empty. When only that fails the user is told
  // so, and the copy counts.
  void copy(imaging::Picture picture, Path auto_save_path, Reply<> done);

  // The format follows the extension. A failure leaves an existing file as it was. The user chose
  // the file of "save as", so it must be in the manual save folder or a file of the scope.
  void save(imaging::Picture picture, Path file, SaveKind kind, Reply<> done);

  // Saves into the gallery, if the user wants every picture kept.
  void auto_save(imaging::Picture picture, Path file, Reply<> done);

  // Where an automatic save goes when no page has named a file for it.
  Path new_gallery_file() const;

 private:
  bool keeps_every_picture() const;
  void write_clipboard_with_retry(imaging::Picture picture, int attempt, Reply<> done);

  Services services_;
};

}  // namespace korvo::screenshot
