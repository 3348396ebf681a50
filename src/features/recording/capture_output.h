#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "features/recording/timing.h"

namespace korvo::recording {

// Follows what a capturing ffmpeg says: logs its complaints and notes how far it has come.
class CaptureOutput {
 public:
  // `text` may begin and end anywhere in a line.
  void consume(std::string_view text);

  // When the first frame was taken; known once ffmpeg is writing its file.
  std::optional<Moment> first_frame_at() const;
  // ffmpeg goes on with the picture alone when the sound server has gone.
  bool has_lost_microphone() const { return lost_microphone_; }
  // How much of the screen it has encoded, as of its latest report.
  Seconds progress() const { return progress_; }
  // Its last lines, where a failure says what went wrong before "Conversion failed!".
  std::string what_failed() const;
  // It has been asked to quit, and takes no more frames.
  bool has_stopped_taking_frames() const { return stopped_taking_frames_; }

 private:
  void read_line(const std::string& line);

  std::string unfinished_line_;
  std::deque<std::string> last_lines_;
  std::optional<Moment> first_input_start_;
  Seconds progress_{};
  bool writing_ = false;
  bool lost_microphone_ = false;
  bool stopped_taking_frames_ = false;
};

}  // namespace korvo::recording
