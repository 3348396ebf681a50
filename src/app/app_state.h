#pragma once

#include "features/autostart/auto_start.h"
#include "features/device_frame/device_frames.h"
#include "features/folders/save_folders.h"
#include "features/image_edit/image_edit.h"
#include "features/preview/preview.h"
#include "features/recording/recording.h"
#include "features/screenshot/region_actions.h"
#include "features/scroll/area_capture.h"
#include "features/scroll/scroll_screenshot.h"
#include "features/shortcuts/shortcuts.h"
#include "features/tray/tray.h"
#include "features/update/updater.h"
#include "features/video_export/video_export.h"
#include "ffmpeg/sidecar.h"
#include "windows/context.h"

namespace korvo {

// Every feature, each holding its own share of the application's state. A feature stands after
// those it uses, so it is built after them and ends before them.
struct AppState {
  Context& context;
  ffmpeg::Sidecar sidecar{context.store, context.tasks, context.folders, context.deployment};
  video_export::VideoExport video_export{context, sidecar};
  pin::Pins pins{context};
  screenshot::Delivery delivery{context};
  screenshot::Screenshot screenshot{context};
  device_frame::DeviceFrames device_frames{context, delivery};
  preview::Preview preview{context};
  image_edit::ImageEdit image_edit{context, delivery};
  folders::SaveFolders save_folders{context};
  recording::Recording recording{context, sidecar};
  autostart::AutoStart auto_start{context};
  shortcuts::Shortcuts shortcuts{context, [this](auto shortcut) { perform(shortcut); }};
  tray::Tray tray{context, tray_actions()};
  update::Updater updater{context, [this] { return has_work_in_progress(); }};
  screenshot::RegionActions region_actions{context, screenshot, delivery, pins,
                                           scroll::capture_once};
  scroll::ScrollScreenshot scroll_screenshot{context, delivery};

  void add_commands(Commands& commands);

  // The features' steps of the start-up, on either side of the main window's first appearance.
  void set_up_before_main_window();
  void set_up_after_main_window();

  // Ends what must not outlive the process. Workers are stopped after this, then the features.
  void shut_down();

 private:
  void open_main_window();
  void perform(shortcuts::Shortcut shortcut);
  tray::Actions tray_actions();
  bool has_work_in_progress() const;
};

}  // namespace korvo
