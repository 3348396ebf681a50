#pragma once

#include <optional>
#include <string>

#include "base/json.h"
#include "base/path.h"
#include "base/result.h"
#include "ffmpeg/arguments.h"

namespace korvo::video_export {

// The folder that a page names, once it is known to be one of `recordings`: an export empties it.
Result<Path> find_recording_folder(const Path& recordings, const Path& named);

// Removes all of a recording folder but `kept`. What cannot be removed is logged after `tag`.
void clear_recording_folder(const Path& folder, const Path& kept, std::string_view tag);

// A recording's folder, and what it keeps for the next start while the user has asked for a
// recording and not yet received it: the take, while it is recorded and made into its video; the
// format alone, while a video is exported. The next start offers a folder that keeps something
// again; one that keeps nothing is ordinary work, cleared away.
class RecordingFolder {
 public:
  struct Take {
    // The name of the system sound's file in the folder.
    std::optional<std::string> system_sound;
    bool has_microphone = false;
    ffmpeg::Seconds begin{};
    std::optional<ffmpeg::Seconds> end;
  };
  struct Kept {
    std::string format = "mp4";
    std::optional<Take> take;
  };

  explicit RecordingFolder(Path path) : path_(std::move(path)) {}
  const Path& path() const { return path_; }

  // Replaces what was kept; a write that fails leaves that as it was.
  Result<> keep(const Kept& kept) const;
  // Nothing, also for a note that cannot be read.
  std::optional<Kept> kept() const;
  // The folder is ordinary work again.
  void release() const;

 private:
  Path path_;
};

}  // namespace korvo::video_export
