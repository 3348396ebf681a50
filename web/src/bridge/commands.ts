import type {
  AudioDeviceList,
  AuxiliaryWindow,
  ColorPickerMode,
  FolderOpenResult,
  ImageOperation,
  ModalData,
  OtherImageData,
  Overlay,
  PanelType,
  PlayOrder,
  Point,
  PreviewData,
  QrCodeResult,
  Rect,
  ScreenshotSource,
  ToastData,
} from './records';
import { shell } from './shell';

type Labelled = { label: string };
type MonitorRegion = Rect & { monitorId: string };
type ScreenRegion = Rect & { screenId: string };
type SaveTargets = { filePath: string; autoSavePath: string };

/** Every command of the back end, as a function of its argument object. */
export interface Commands {
  // Windows and panels
  hide_fullscreen_panel(args: { panelType: PanelType; flag: '' | 'stop_inactivation' }): null;
  close_ai_dialog_window(args: Labelled): null;
  show_window(args: Labelled): null;
  show_toast_window(args: ToastData & { monitorId: string }): null;
  show_modal_window(args: ModalData & Labelled & { monitorId: string }): null;
  hide_panel(args: Labelled): null;
  close_panel(args: Labelled): null;
  refresh_pin_window(args: Labelled): null;
  set_feedback_device_info(): null;
  set_panel_level(args: Labelled & { level: number }): null;
  open_ai_dialog_event(args: { actionType: string; base64Data: string; qrcodeList: string }): null;
  create_window(args: { label: AuxiliaryWindow }): null;

  // Screenshot, pin, preview and device frames
  open_screenshot_event(args?: { from?: ScreenshotSource }): null;
  activate_screenshot_window_by_cursor(): null;
  drawn_screenshot_event(): null;
  screenshot_panel_loaded_event(): null;
  crop_image_event(args: MonitorRegion & { maskData: string }): string;
  overlay_image_event(args: { path: string; maskData: string }): string;
  show_other_image(args: OtherImageData): null;
  screenshot_qr_code_event(args: MonitorRegion): QrCodeResult[];
  show_preview_window(args: PreviewData): null;
  show_pin_window(args: Labelled & { imgUrl: string }): null;
  handle_window_action(args: { action: 'minimize' | 'maximize' }): null;
  open_choose_wrap_event(): null;
  choose_wrap_event(args: {
    wrapName: string;
    isMobile: boolean;
    cursorX: number;
    cursorY: number;
  }): null;
  screenshot_crop_event(
    args: MonitorRegion & SaveTargets & { maskData: string; actionType: 'copy' | 'saveAs' | 'pin' },
  ): null;
  mobile_wrap_screenshot_event(args: Labelled & { wrapName: string }): null;

  // Scroll screenshot
  open_scroll_screenshot_event(
    args: Point & {
      boundsWidth: number;
      boundsHeight: number;
      monitorIds: string;
    },
  ): null;
  scroll_screenshot_panel_loaded_event(): null;
  drawn_scroll_screenshot_event(): null;
  stop_scroll_screenshot_event(): null;
  cancel_scroll_screenshot_event(args: { isCancelScroll: boolean }): null;
  hide_scroll_screenshot_panel(): null;
  adjust_window_position(args: Point): null;
  save_scroll_screenshot(
    args: SaveTargets & { monitorId: string; actionType: 'copy' | 'saveAs' },
  ): null;
  start_scroll_screenshot_event(args: ScreenRegion & { scaleFactor: number }): null;
  init_open_scroll_screenshot_image_window(args: ScreenRegion & { scaleFactor: number }): null;

  // Recording
  open_screen_recording_event(): null;
  screen_recording_panel_loaded_event(): null;
  drawn_screen_recording_event(): null;
  start_screen_recording_event(
    args: ScreenRegion & {
      clarity: string;
      format: string;
      microphone: string;
      speaker: boolean;
    },
  ): null;
  pause_screen_recording_event(): null;
  resume_screen_recording_event(): null;
  cancel_screen_recording_event(): null;
  stop_screen_recording_event(): null;
  activate_screen_recording_window_by_cursor(): null;
  get_audio_devices_event(): AudioDeviceList;
  set_recording_start_time_event(args: ScreenRegion & { seconds: number }): null;

  // Image and video editing
  preview_edit_image_event(args: {
    filePath: string;
    newFileName: string;
    operations: readonly ImageOperation[];
  }): string;
  edit_image_save_event(args: {
    previewFilePath: string;
    screenshotFilePath: string;
    maskData: string;
    saveAsAutoSave: boolean;
    actionType: 'save' | 'saveAs';
    filePath: string;
  }): null;
  generate_video_play_order(args: { outputPath: string; playOrder: PlayOrder }): null;
  open_recording_edit_window(args: { format: string; realPath: string }): null;
  edited_recording_event(args: {
    actionType: string;
    format: string;
    startTime: number;
    endTime: number;
    outputPath: string;
    cropAdjusted: boolean;
    playOrder: PlayOrder;
    speed: number;
    loopCount: number;
    isInfiniteLoop: boolean;
    resolution: string;
    overlay: readonly Overlay[];
  }): null;

  // Save folders
  migrate_files_to_custom_path(args: { targetPath: string }): boolean;
  open_file_with_system(args: { filePath: string }): FolderOpenResult;
  open_screenshots_folder(): FolderOpenResult;
  open_manual_save_folder(): FolderOpenResult;
  choose_screenshots_folder(args?: { openAfterChoose?: boolean }): null;
  choose_manual_save_path(): null;
  reset_custom_screenshots_path(): string;
  handle_custom_dir(): null;
  reflash_screenshots(): null;
  safe_remove_file(args: { filePath: string }): boolean;

  // Global shortcuts
  sync_screenshot_shortcut_event(): null;
  sync_recording_shortcut_event(): null;
  sync_open_main_shortcut_event(): null;
  sync_global_shortcut_event(): null;
  unregister_screenshot_shortcut(): null;
  unregister_recording_shortcut(): null;
  unregister_extract_text_shortcut(): null;
  unregister_translate_shortcut(): null;
  unregister_explain_shortcut(): null;
  unregister_open_main_shortcut(): null;

  // System integration
  switch_color_picker_mode(args: { mode: ColorPickerMode }): null;
  switch_auto_start(): null;
  copy_file_to_clipboard(args: { path: string }): null;
  toggle_tray_icon(args: { hide: boolean }): null;
  exit_app(): never;
  check_update(): null;
  update_is_downloaded(): boolean;
  download_and_install_update(): never;
  install_update(): null;
}

export type CommandName = keyof Commands;
export type CommandArgs<Name extends CommandName> = Parameters<Commands[Name]>[0];

/** Runs a command; a failure rejects with the back end's error text. */
export function invoke<Name extends CommandName>(
  name: Name,
  ...args: Parameters<Commands[Name]>
): Promise<ReturnType<Commands[Name]>> {
  return shell().invoke(name, args[0] ?? {});
}
