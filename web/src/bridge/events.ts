import type {
  ColorPickerMode,
  DialogData,
  MigrationProgress,
  MobileWrapPath,
  ModalData,
  OtherImageData,
  PreviewData,
  Retention,
  ScreenRecordingData,
  ScreenshotData,
  ScrollImageInitData,
  ScrollScreenshotData,
  ToastData,
  VideoCropData,
  WindowPosition,
} from './records';
import { shell, type ThemeName } from './shell';

/** Events with which a page says that it is ready for its data. */
export type LoadedEvent =
  | 'page_loaded'
  | 'home_loaded'
  | 'ai_dialog_window_loaded'
  | 'recorder_bar_panel_loaded'
  | 'scroll_screenshot_bar_panel_loaded'
  | 'scroll_screenshot_image_panel_loaded'
  | 'video_crop_window_loaded'
  | 'screenshot_panel_loaded_event'
  | 'screen_recording_panel_loaded_event'
  | 'scroll_screenshot_panel_loaded_event'
  | 'screenshot_frontend_loaded';

type PlainEvent =
  | LoadedEvent
  | 'window_focus'
  /** The user asked the window manager to close a window whose close button does more. */
  | 'close_requested'
  | 'sync_setting'
  | 'refresh'
  | 'refresh_image'
  | 'edit_image_save_success'
  | 'screenshot_clear'
  | 'screenshot_drawn'
  | 'screen_recording_clear'
  | 'screen_recording_drawn'
  | 'scroll_screenshot_clear'
  | 'scroll_screenshot_drawn'
  | 'scroll_screenshot_error'
  | 'scroll_screen_clear'
  | 'scroll_screenshot_click_stop'
  | 'scroll_screenshot_image_update_event'
  | 'show_scroll_tip';

/** Every event, with the type of its payload. */
export interface Events extends Record<PlainEvent, unknown> {
  theme_changed: ThemeName;
  toast_panel: ToastData;
  modal_panel: ModalData;
  dialog_data: DialogData;
  screenshot_data: ScreenshotData;
  screenshot_window_positions: WindowPosition[];
  switch_color_picker_mode: ColorPickerMode;
  set_preview_data: PreviewData;
  set_other_image: OtherImageData;
  mobile_wrap_path: MobileWrapPath;
  scroll_screenshot_data: ScrollScreenshotData;
  scroll_screenshot_image_init_event: ScrollImageInitData;
  screen_recording_data: ScreenRecordingData;
  screen_recording_window_positions: WindowPosition[];
  start_screen_recording_event: { format: string };
  video_crop_data: VideoCropData;
  file_saved: string;
  screenshots_refreshed: string;
  screenshots_folder_changed: string;
  manual_save_path_changed: string;
  migrating: boolean;
  migration_progress: MigrationProgress;
  sync_save_setting: Retention | 'clear';
  tray_setting_changed: boolean;
  update_progress: number;
}

export type EventName = keyof Events;
export type EventHandler<Name extends EventName> = (payload: Events[Name]) => void;
type PayloadOf<Name extends EventName> = Name extends PlainEvent ? [] : [payload: Events[Name]];

export interface ListenOptions {
  /** Also hear the event when it is sent to another window. */
  anyTarget?: boolean;
  /** Logged, followed by the error, when the back end does not take the listener. */
  failureText?: string;
}

interface Listener {
  event: string;
  anyTarget: boolean;
  handler: (payload: unknown) => void;
}

const listeners = new Set<Listener>();
let connected = false;

function dispatch(event: string, payload: unknown, target: string | null) {
  const forThisWindow = target === null || target === shell().label;
  for (const listener of [...listeners]) {
    if (listener.event === event && (forThisWindow || listener.anyTarget)) {
      listener.handler(payload);
    }
  }
}

/**
 * Hears an event sent to this window or to all, until the returned function is called.
 * There is nothing to wait for: any later call reaches the back end after the subscription.
 */
export function listen<Name extends EventName>(
  event: Name,
  handler: EventHandler<Name>,
  { anyTarget = false, failureText }: ListenOptions = {},
): () => void {
  if (!connected) {
    shell().onEvent(dispatch);
    connected = true;
  }
  const listener = {
    event,
    anyTarget,
    handler: handler as Listener['handler'],
  };
  listeners.add(listener);
  const registered = shell().invoke('event.listen', { event, anyTarget });
  if (failureText) registered.catch((error) => console.error(failureText, error));
  return () => {
    if (listeners.delete(listener)) shell().invoke('event.unlisten', { event, anyTarget });
  };
}

/** Sends an event to every window and to the back end. */
export function emit<Name extends EventName>(event: Name, ...payload: PayloadOf<Name>) {
  return shell().invoke('event.emit', { event, payload: payload[0] ?? {} });
}

export function emitTo<Name extends EventName>(
  target: string,
  event: Name,
  ...payload: PayloadOf<Name>
) {
  return shell().invoke('event.emit', {
    event,
    payload: payload[0] ?? {},
    target,
  });
}
