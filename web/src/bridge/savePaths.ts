import dayjs from 'dayjs';
import { dialog } from './desktop';
import { dataPath, joinPath } from './paths';
import { store } from './store';

/** Where "save as" puts an image; null when the user cancels the dialog. */
export async function chooseSaveAsPath(): Promise<string | null> {
  const name = `kv_${dayjs().format('YYYYMMDDHHmmss')}.png`;
  const [folder, alwaysAsk] = await Promise.all([
    store.get('manual_save_path'),
    store.get('manual_save'),
  ]);
  if (folder && alwaysAsk !== true) return joinPath(folder, name);
  return dialog.save({
    defaultPath: name,
    filters: [{ name: 'Image', extensions: ['png'] }],
  });
}

export async function galleryPath(fileName: string): Promise<string> {
  const folder = await store.get('custom_screenshots_path');
  return joinPath(folder || dataPath('Screenshots'), fileName);
}

/** A new file of the gallery; empty when automatic saving is off. */
export async function getAutoSavePath(): Promise<string> {
  const [enabled, path] = await Promise.all([
    store.get('copy_auto_save'),
    galleryPath(`${Date.now()}.png`),
  ]);
  return enabled === true ? path : '';
}
