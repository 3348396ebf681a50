import { message } from 'antd';
import { type AuxiliaryWindow, invoke, openUrl } from '@/bridge';
import { deployment } from '@/services/addresses';
import { delay } from '@/ui/delay';
import { startScreenRecording, startScreenshot, startScrollScreenshot } from './startCapture';

const MENU_CLOSE_MS = 200;

/** Waits for the menu to be gone, so that it is not in the picture. */
const afterMenuClosed = (start: () => void) => async () => {
  await delay(MENU_CLOSE_MS);
  requestAnimationFrame(start);
};

const openWindow = (label: AuxiliaryWindow) => () => invoke('create_window', { label });

const openSite = (site: 'productSiteUrl' | 'websiteUrl' | 'otherProductSiteUrl') => () =>
  openUrl(deployment()[site]).catch(() => message.error('无法打开网页'));

const ACTIONS = {
  screenshot: afterMenuClosed(startScreenshot),
  screen_recording: afterMenuClosed(startScreenRecording),
  scroll_screenshot: afterMenuClosed(startScrollScreenshot),
  wrap_screenshot: () => invoke('open_choose_wrap_event'),
  shortcut: openWindow('shortcut_window'),
  auto_start: () => invoke('switch_auto_start'),
  save_setting: openWindow('save_window'),
  more_setting: openWindow('more_setting_window'),
  kv_website: openSite('productSiteUrl'),
  web_ai: openSite('websiteUrl'),
  find_ai: openSite('otherProductSiteUrl'),
  about_ai: openWindow('about_window'),
  feedback: openWindow('feedback_window'),
  quit: () => invoke('exit_app'),
};

export type MenuKey = keyof typeof ACTIONS;

export function handleSetting(key: MenuKey) {
  ACTIONS[key]();
}
