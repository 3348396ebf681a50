import { isSetting, type SettingKey, type Settings } from './settings';
import { shell } from './shell';

/** The settings, shared with the back end and every other window, and saved automatically. */
export const store = {
  /** A value of the wrong type counts as none; a stored null stays null. */
  async get<Key extends SettingKey>(key: Key): Promise<Settings[Key] | null | undefined> {
    const { exists, value } = await shell().invoke<{ exists: boolean; value: unknown }>(
      'store.get',
      { key },
    );
    if (exists && value === null) return null;
    return isSetting(key, value) ? value : undefined;
  },
  set: <Key extends SettingKey>(key: Key, value: Settings[Key]) =>
    shell().invoke('store.set', { key, value }),
  delete: (key: SettingKey) => shell().invoke('store.delete', { key }),
};
