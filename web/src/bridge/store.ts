import type { AppShortcut, ColorPickerMode, Retention, UpdateInfo } from './records';
import { shell } from './shell';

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

const lookUp = <Key extends SettingKey>(key: Key) =>
  shell().invoke<{ exists: boolean; value: Settings[Key] }>('store.get', {
    key,
  });

/** The settings, shared with the back end and every other window, and saved automatically. */
export const store = {
  async get<Key extends SettingKey>(key: Key): Promise<Settings[Key] | undefined> {
    const { exists, value } = await lookUp(key);
    return exists ? value : undefined;
  },
  set: <Key extends SettingKey>(key: Key, value: Settings[Key]) =>
    shell().invoke('store.set', { key, value }),
  delete: (key: SettingKey) => shell().invoke('store.delete', { key }),
};
