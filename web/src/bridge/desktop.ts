import { invoke } from './commands';
import type { ToastType } from './records';
import { shell } from './shell';

export const openUrl = (url: string) => shell().invoke('opener.open_url', { url });

/** Shows a toast in a window of its own, which outlives the page that asked for it. */
export const showToast = (toastType: ToastType, message: string) =>
  invoke('show_toast_window', { toastType, message, monitorId: 'primary' });

interface SaveDialogOptions {
  defaultPath: string;
  title?: string;
  filters?: { name: string; extensions: string[] }[];
}

export const dialog = {
  /** Answers the chosen path, or null when the user cancels. */
  save: (options: SaveDialogOptions) => shell().invoke<string | null>('dialog.save', options),
  /** Asks for confirmation before something that cannot be taken back. */
  ask: (message: string, title = '提示') =>
    shell().invoke<boolean>('dialog.ask', {
      message,
      title,
      kind: 'warning',
      okLabel: '确定',
      cancelLabel: '取消',
    }),
};

export const appProcess = {
  exit: () => shell().invoke('process.exit', {}),
  restart: () => shell().invoke('process.restart', {}),
  /** True only for the first page of this process that asks for `task`. */
  claimOnce: (task: string) => shell().invoke<boolean>('process.claim_once', { task }),
};

export const recordings = {
  /** Once a process: removes the work of the previous run, but offers again what it still owed. */
  clean: () => shell().invoke('recordings.clean', {}),
};

/** Pages write the clipboard only through the back end, and cannot read it. */
export const clipboard = {
  writeText: (text: string) => shell().invoke('clipboard.write_text', { text }),
  writeImageFile: (path: string) => shell().invoke('clipboard.write_image', { path }),
};

export const globalShortcut = {
  /** Whether the system would grant the combination, or has granted it to us. */
  isAvailable: (shortcut: string) =>
    shell().invoke<boolean>('global_shortcut.is_available', { shortcut }),
};
