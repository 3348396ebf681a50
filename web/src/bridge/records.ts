// Records that cross the bridge as arguments, answers, event payloads or settings.

export interface Point {
  x: number;
  y: number;
}

export interface Size {
  width: number;
  height: number;
}

export type Rect = Point & Size;

export type PanelType = 'screenshot' | 'scroll_screenshot' | 'screen_recording';
export type ScreenshotSource = 'screenshot' | 'extract_text' | 'translate' | 'explain';
export type ToastType = 'success' | 'error' | 'warning' | 'info' | 'primary';
export type ModalType = 'RECORDING_INIT' | 'RECORDING_INIT_COMPLETE';
export type PlayOrder = 'normal' | 'reverse' | 'boomerang';
export type ImageOperation = 'rotate90' | 'rotate180' | 'rotate270' | 'fliph' | 'flipv';
export type ColorPickerMode = 'hex' | 'rgb';
export type Retention = 'permanent' | '30d' | '7d';

export type AuxiliaryWindow =
  | 'save_window'
  | 'about_window'
  | 'update_window'
  | 'shortcut_window'
  | 'feedback_window'
  | 'more_setting_window'
  | 'join_community_window';

export interface ToastData {
  toastType: ToastType;
  message: string;
}

export interface ModalData {
  modalType: ModalType;
  title: string;
  message: string;
}

export interface DialogData {
  actionType: string;
  base64Data: string;
  label: string;
  qrcodeList: string;
}

/** The size is in physical pixels. */
export interface ScreenshotData extends Size {
  fileName: string;
  /** Raw RGBA rows in the back end's memory; the file is written later. */
  pixelsUrl: string;
  label: string;
  mainScaleFactor: number;
  from: ScreenshotSource;
}

/** Physical pixels from the capture's corner; a higher level is nearer the top. */
export type WindowPosition = [
  title: string,
  x: number,
  y: number,
  width: number,
  height: number,
  level: number,
];

export interface QrCodeResult extends Rect {
  content: string;
  codeType: 'url' | 'text';
}

export interface OtherImageData {
  opType: 'previous' | 'next';
  imageUrl: string;
}

export interface PreviewData {
  imgUrl: string;
  imageName: string;
  mode: 'preview' | 'edit';
  fromPin?: boolean | null;
  realPath: string;
}

export interface MobileWrapPath {
  wrapName: string;
  wrapPath: string;
}

export interface ScrollScreenshotData extends Rect {
  label: string;
  boundsWidth: number;
  boundsHeight: number;
  monitorId: string;
  /** In physical pixels from the desktop's corner. */
  monitors: Rect[];
}

export interface ScrollImageInitData extends Rect {
  selectionX: number;
  selectionY: number;
  selectionWidth: number;
  selectionHeight: number;
}

export interface ScreenRecordingData extends Size {
  label: string;
}

export interface AudioDevice {
  index: number;
  name: string;
  is_default: boolean;
}

export interface AudioDeviceList {
  microphone: AudioDevice[];
}

export interface VideoCropData extends Size {
  success: boolean;
  outputPath: string;
  format: string;
  duration: number;
}

/** An image laid over a video, in video pixels and whole degrees. */
export interface Overlay extends Rect {
  path: string;
  rotate: number;
}

export interface FolderOpenResult {
  status: boolean;
  message: string;
}

export interface MigrationProgress {
  current: number;
  total: number;
  file_name: string;
  progress_type: 'from_custom_path' | 'from_thumbnails';
  success_count: number;
  error_count: number;
  migrate_done: boolean;
}

export interface AppShortcut {
  shortcut: string;
  type: string;
  isGlobal: boolean;
}

export interface UpdateInfo {
  version: string;
  notes: string;
  pub_date: string;
  type: 'normal' | 'force' | 'quietForce';
  pop_frequency: string;
  time: number;
  skip: boolean;
  show_dot: boolean;
}
