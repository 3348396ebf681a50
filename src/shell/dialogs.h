#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/path.h"

class QWidget;

// Native dialogs. A dialog holds up only its parent, which may be null, stays above it, and counts
// as cancelled when the parent closes first.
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

// These return at once and report on the main thread.
void choose_save_path(Window* parent, const SaveDialog& request, PathChoice on_choice);
void choose_folder(Window* parent, const std::string& title, const Path& start,
                   PathChoice on_choice);
void ask(Window* parent, const Question& question, std::function<void(bool confirmed)> on_answer);

// For a page's file input, whose `accepted` kinds are media types ("image/*") or extensions
// (".png"). The engine wants the answer returned, so the event loop runs inside this call.
std::vector<Path> choose_files(QWidget& parent, const std::vector<std::string>& accepted,
                               bool several);

}  // namespace korvo
