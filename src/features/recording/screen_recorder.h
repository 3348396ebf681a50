#pragma once

#include <memory>
#include <string>

#include "features/recording/capture_arguments.h"
#include "features/recording/segment_capture.h"
#include "features/recording/speaker_recorder.h"
#include "features/recording/take.h"

namespace korvo::recording {

struct RecordingRequest {
  Path ffmpeg;
  Path folder;
  PhysicalRect region;
  std::string clarity;
  // What the editor is to make of it; it is always captured as MP4.
  std::string format;
  // By the name the user knows; empty for none.
  std::string microphone;
  bool speaker = false;
  Moment requested_at;
};

// What can go wrong while a recording runs. Only the loss of sound lets it go on.
enum class Health { kGood, kSoundLost, kDiskFull, kCaptureEnded };

// One recording in progress: a segment per stretch between pauses, and the system sound beside
// them. Its operations block and are for one thread at a time.
class ScreenRecorder {
 public:
  // The video is worth having even when the sound that was asked for cannot be had.
  enum class Started { kAsRequested, kWithoutSound };

  explicit ScreenRecorder(RecordingRequest request);

  Result<Started> start_recording(const platform::Sound& sound);
  // The take begins at that moment; what came before was the countdown.
  void set_actual_start_time(Moment begins_at);
  // Returns as soon as no more frames are taken, once the encoder has written what it took up to
  // `paused_at`; `finish_segment` completes the file.
  void pause_recording(Moment paused_at);
  void finish_segment();
  // The take goes on from the first frame of a new segment.
  Result<> resume_recording();
  // Ends the capture and deletes what it wrote.
  void cancel_recording();
  // Ends the capture; what came after `stopped_at` is not part of the take.
  Result<Take> stop_recording(Moment stopped_at);
  Health health() const;
  // Whether the countdown is over, and what is recorded is the user's.
  bool has_begun() const { return countdown_over_; }
  // What has been recorded so far.
  const Take& take() const { return take_; }

 private:
  bool has_room_to_finish() const;
  Result<Started> open_sound(const platform::Sound& sound);
  Result<std::unique_ptr<SegmentCapture>> launch_segment();
  Result<> start_segment();
  // Completes the paused segment's file and lays it on the time line, with the moment of the
  // stop if it was stopped. Answers ffmpeg's exit code; none for one that had to be killed.
  std::optional<int> complete_segment(std::optional<Moment> stopped_at);
  // Where in the joined segments a moment of the running one lies.
  Seconds position_of(Moment moment) const;
  void let_speaker_follow();
  Path speaker_audio_path() const;

  RecordingRequest request_;
  CaptureSettings settings_;
  Take take_;
  // Null while paused.
  std::unique_ptr<SegmentCapture> capture_;
  // Paused, and still completing its file.
  std::unique_ptr<SegmentCapture> ending_;
  int next_segment_index_ = 0;
  Seconds finished_segments_length_{};
  // Where the picture begins among a segment's streams: after the sound encoder's priming.
  Seconds picture_begins_{};
  // The take's beginning, in the running segment.
  std::optional<Moment> unplaced_begin_;
  std::unique_ptr<SpeakerRecorder> speaker_recorder_;
  bool countdown_over_ = false;
};

}  // namespace korvo::recording
