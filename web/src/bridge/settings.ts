import type { AppShortcut, ColorPickerMode, Retention, UpdateInfo } from './records';

export type GlobalShortcutKey =
  `shortcut_${'screenshot' | 'recording' | 'open_main' | 'extract_text' | 'translate' | 'explain'}`;

export type ShortcutConflictsKey =
  `${'' | 'recording_' | 'open_main_' | 'extract_text_' | 'translate_' | 'explanation_'}shortcut_conflicts`;

/** Every setting that a page reads or writes, with the type of its value. */
export interface Settings
  extends Record<GlobalShortcutKey, string>,
    Record<ShortcutConflictsKey, string[]> {
  [pinnedDialog: `${string}_is_toped`]: boolean;
  appShortcuts: AppShortcut[];
  auto_start: boolean;
  channel: string;
  color_picker_mode: ColorPickerMode;
  copy_auto_save: boolean;
  custom_screenshots_path: string;
  deviceId: string;
  ffmpeg_installed: boolean;
  forbidden: boolean;
  /** Earlier gallery folders that a failed move has not emptied. */
  former_screenshots_paths: string[];
  fullscreen_closed_show_main_window: boolean;
  hide_home_screenshot: boolean;
  hide_status_bar_icon: boolean;
  manual_save: boolean;
  manual_save_path: string;
  open_qrcode_url: boolean;
  save_time: Retention;
  show_shortcut_conflict_tip: boolean;
  translate_target: string;
  update_info: UpdateInfo | null;
  update_window_last_close: number;
  used_screen_recording: boolean;
}

export type SettingKey = keyof Settings;

type Check = (value: unknown) => boolean;

const text: Check = (value) => typeof value === 'string';
const flag: Check = (value) => typeof value === 'boolean';
const number: Check = (value) => typeof value === 'number';
const oneOf =
  (...choices: unknown[]): Check =>
  (value) =>
    choices.includes(value);
const listOf =
  (check: Check): Check =>
  (value) =>
    Array.isArray(value) && value.every(check);
const recordOf =
  (checks: Record<string, Check>): Check =>
  (value) =>
    value instanceof Object &&
    Object.entries(checks).every(([name, check]) => check(Reflect.get(value, name)));
const optional =
  (check: Check): Check =>
  (value) =>
    value === undefined || check(value);

const CHECKS: Record<SettingKey, Check> = {
  auto_start: flag,
  copy_auto_save: flag,
  ffmpeg_installed: flag,
  forbidden: flag,
  fullscreen_closed_show_main_window: flag,
  hide_home_screenshot: flag,
  hide_status_bar_icon: flag,
  manual_save: flag,
  open_qrcode_url: flag,
  show_shortcut_conflict_tip: flag,
  used_screen_recording: flag,
  appShortcuts: listOf(recordOf({ shortcut: text, type: text })),
  channel: text,
  color_picker_mode: oneOf('hex', 'rgb'),
  custom_screenshots_path: text,
  deviceId: text,
  former_screenshots_paths: listOf(text),
  manual_save_path: text,
  save_time: oneOf('permanent', '30d', '7d'),
  translate_target: text,
  update_info: recordOf({ version: text, notes: optional(text), pub_date: optional(text) }),
  update_window_last_close: number,
  shortcut_screenshot: text,
  shortcut_recording: text,
  shortcut_open_main: text,
  shortcut_extract_text: text,
  shortcut_translate: text,
  shortcut_explain: text,
  shortcut_conflicts: listOf(text),
  recording_shortcut_conflicts: listOf(text),
  open_main_shortcut_conflicts: listOf(text),
  extract_text_shortcut_conflicts: listOf(text),
  translate_shortcut_conflicts: listOf(text),
  explanation_shortcut_conflicts: listOf(text),
};

export const SETTING_KEYS = Object.keys(CHECKS);

/** The file can be edited by hand, so it may hold anything under any key. */
export function isSetting<Key extends SettingKey>(
  key: Key,
  value: unknown,
): value is Settings[Key] {
  return (key.endsWith('_is_toped') ? flag : CHECKS[key])(value);
}
