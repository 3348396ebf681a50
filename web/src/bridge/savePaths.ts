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

/** A new file of the gallery; empty when automatic saving is off. */
export async function getAutoSavePath(): Promise<string> {
  const [enabled, folder] = await Promise.all([
    store.get('copy_auto_save'),
    store.get('custom_screenshots_path'),
  ]);
  return enabled === true ? joinPath(folder || dataPath('Screenshots'), `${Date.now()}.png`) : '';
}
