import { message } from 'antd';
import { type AuxiliaryWindow, invoke, openUrl } from '@/bridge';
import { deployment } from '@/services/addresses';
import { startScreenRecording, startScreenshot, startScrollScreenshot } from './startCapture';

const openWindow = (label: AuxiliaryWindow) => () => invoke('create_window', { label });

const openSite = (site: 'productSiteUrl' | 'websiteUrl' | 'otherProductSiteUrl') => () =>
  openUrl(deployment()[site]).catch(() => message.error('无法打开网页'));

const ACTIONS = {
  screenshot: startScreenshot,
  screen_recording: startScreenRecording,
  scroll_screenshot: startScrollScreenshot,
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

/** Those that capture the screen, which must not show the menu that asked for them. */
export const CAPTURES: readonly MenuKey[] = ['screenshot', 'screen_recording', 'scroll_screenshot'];

export function handleSetting(key: MenuKey) {
  ACTIONS[key]();
}
