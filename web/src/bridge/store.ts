import { isSetting, type SettingKey, type Settings } from './settings';
import { shell } from './shell';

/** The settings, shared with the back end and every other window, and saved automatically. */
export const store = {
  /** A value of the wrong type counts as none. */
  async get<Key extends SettingKey>(key: Key): Promise<Settings[Key] | undefined> {
    const { value } = await shell().invoke<{ value: unknown }>('store.get', { key });
    return isSetting(key, value) ? value : undefined;
  },
  set: <Key extends SettingKey>(key: Key, value: Settings[Key]) =>
    shell().invoke('store.set', { key, value }),
  delete: (key: SettingKey) => shell().invoke('store.delete', { key }),
};
