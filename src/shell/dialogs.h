#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/path.h"

// Native dialogs. Each returns at once and reports on the main thread. A dialog stays above its
// parent, which may be null, and counts as cancelled when the parent closes first.
namespace korvo {

class Window;

// Receives nothing when the user cancelled.
using PathChoice = std::function<void(std::optional<Path>)>;

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;
};

struct SaveDialog {
  std::string title;
  // A bare name starts in the documents folder.
  Path default_path;
  std::vector<FileFilter> filters;
};

struct Question {
  std::string title;
  std::string message;
  bool warning = false;
  std::string ok_label;
  std::string cancel_label;
};

void choose_save_path(Window* parent, const SaveDialog& request, PathChoice on_choice);
void choose_folder(Window* parent, const std::string& title, const Path& start,
                   PathChoice on_choice);
void ask(Window* parent, const Question& question, std::function<void(bool confirmed)> on_answer);

}  // namespace korvo
