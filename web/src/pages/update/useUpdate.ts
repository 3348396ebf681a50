import { useEffect, useState } from 'react';
import {
  appProcess,
  currentWindow,
  dialog,
  emitTo,
  invoke,
  store,
  useEvent,
  useSetting,
} from '@/bridge';
import { trackEvent } from '@/services/usage';

/** The release on offer, and what the user can do about it. */
export function useUpdate(showFailure: (text: string) => void) {
  const [release] = useSetting('update_info', null);
  const [isDownloading, setDownloading] = useState(false);
  const [percent, setPercent] = useState(0);
  const isForced = release?.type === 'force';

  useEvent('update_progress', setPercent);
  // The pause between two reminders counts from the user's last close.
  useEffect(() => {
    store.delete('update_window_last_close');
  }, []);

  async function install() {
    trackEvent({ event_name: 'update', content: { from: 'update' } });
    try {
      if (await invoke('update_is_downloaded')) {
        await invoke('install_update');
        await appProcess.restart();
      } else {
        setPercent(0);
        setDownloading(true);
        store.set('forbidden', true);
        await invoke('download_and_install_update');
      }
    } catch (error) {
      setDownloading(false);
      showFailure(String(error));
    }
  }

  async function skip() {
    trackEvent({ event_name: 'update_skip', content: { from: 'update' } });
    if (release) await store.set('update_info', { ...release, skip: true, show_dot: false });
    await emitTo('main', 'sync_setting');
    await currentWindow.close();
  }

  async function close() {
    if (isForced) {
      if (await dialog.ask('关闭升级窗口将退出应用，确定要退出吗？')) await appProcess.exit();
      return;
    }
    if (isDownloading && !(await dialog.ask('更新正在下载中，确定要退出吗？'))) return;
    await store.set('update_window_last_close', Date.now());
    // The back end lifts "forbidden" when the window closes, by this route or any other.
    await currentWindow.close();
  }

  // Alt+F4 and the window manager's close are the close button's.
  useEvent('close_requested', () => close());

  return { release, isForced, isDownloading, percent, install, skip, close };
}
