#pragma once

#include <memory>
#include <optional>
#include <string>

#include "features/recording/timing.h"
#include "ffmpeg/sidecar.h"
#include "platform/sound.h"
#include "platform/window_list.h"
#include "windows/context.h"

namespace korvo::recording {

class RecorderQueue;
struct RecordingRequest;
enum class Health;

// Screen recording, from the panel to the video that is handed to the editor.
class Recording {
 public:
  Recording(Context& context, ffmpeg::Sidecar& sidecar);

  void add_commands(Commands& commands);

  // Finds or installs ffmpeg in the background.
  void init_sidecar();
  void open_screen_recording_event();
  // Whether an exit would cost a take: one is being recorded or finished.
  bool is_busy() const { return active_ || takes_being_finished_ > 0; }
  // Ends a recording in progress: the user's quit throws it away, the end of the session keeps it
  // for the next start.
  void shut_down();

 private:
  struct Active {
    std::shared_ptr<RecorderQueue> recorder;
    std::string format;
    Path folder;
    bool knows_sound_is_lost = false;
    CountdownEnd countdown_end;
    PhysicalRect region;

    // The page has not yet said that its countdown is over.
    bool awaiting_report() const { return !countdown_end.countdown; }
  };

  Result<> start(PhysicalRect selection, RecordingRequest request);
  void start_recording_task();
  void watch(std::weak_ptr<RecorderQueue> recorder);
  void respond_to(Health health);
  // The page's word that its countdown is over, after so many seconds.
  Result<> record_countdown_report(double countdown_seconds, PhysicalRect selection);
  // Acts on what is known of the countdown's end, each time more is known.
  void decide_take_start();
  void await_off_screen();
  void open_recorder_bar(PhysicalRect selection);
  void close_recorder_bar();
  void pause(Reply<> reply);
  void resume(Reply<> reply);
  void cancel(Reply<> reply);
  Result<> stop();

  // Once per run: what the previous one left of its recordings is removed, or offered again.
  void clean_recording_folders();
  void reopen_unfinished(const Path& folder);

  void refocus_panel();
  void list_audio_devices(Reply<Json> reply);
  bool is_active(const std::weak_ptr<RecorderQueue>& recorder) const;

  Context& context_;
  ffmpeg::Sidecar& sidecar_;
  std::shared_ptr<const platform::Sound> sound_ = platform::make_sound();
  std::unique_ptr<platform::WindowList> window_list_;
  // From the start command until a stop, a cancel or a failed start.
  std::optional<Active> active_;
  int takes_being_finished_ = 0;
  bool recording_folders_cleaned_ = false;
};

}  // namespace korvo::recording
