import { existsSync, readFileSync } from 'node:fs';
import { expect, test } from 'vitest';
import { EXECUTABLE, launch, type Rect, startDesktop, until } from './harness';

const MENU = [
  '主界面',
  '截图',
  '录屏',
  '长截图',
  '快捷键设置',
  '开机自启动',
  '带壳截图',
  '-',
  'Korvo官网',
  'VelmarAI',
  'Zintra',
  '-',
  '关于',
  '问题反馈',
  '退出',
];
const SITES = {
  productSiteUrl: 'https://product.example/',
  websiteUrl: 'https://ai.example/',
  otherProductSiteUrl: 'https://other.example/',
};
const ICON = { x: 1908, y: 1064 };

const desktop = await startDesktop({ tray: true });
const isIconShown = async () => {
  const [red, , blue] = await desktop.screen.colourAt({ x: ICON.x - 9, y: ICON.y });
  return blue - red > 100;
};
const app = await launch(desktop, {
  args: ['--autostart'],
  deployment: SITES,
});
const loginEntry = desktop.path('.config/autostart/korvo-screenshot.desktop');

/** A native menu tells nobody where its items are; they share its height evenly. */
function placeOf(item: string, menu: Rect) {
  const heightOf = (rows: string[]) => rows.reduce((sum, row) => sum + (row === '-' ? 0.1 : 1), 0);
  const middle = heightOf(MENU.slice(0, MENU.indexOf(item))) + 0.5;
  return { x: menu.x + 60, y: menu.y + (menu.height * middle) / heightOf(MENU) };
}

async function choose(item: string) {
  await until('the tray icon', isIconShown);
  // Qt closes its menus 100 ms after a window lost the focus, also one that has only just opened.
  const { bounds } = await until(
    'the tray menu to stay open',
    async () =>
      (await desktop.screen.popupMenu()) ?? void (await desktop.click(ICON, { button: 'right' })),
    { interval: 250 },
  );
  // Qt ignores a click on a menu that the pointer has hardly moved over.
  await desktop.moveTo(placeOf(item === '退出' ? '主界面' : '退出', bounds));
  await desktop.click(placeOf(item, bounds));
  await until('the menu to close', async () => !(await desktop.screen.popupMenu()));
}

async function opens(label: string) {
  const window = await app.window(label);
  await app.invoke('close_panel', { label });
  await window.gone();
}

test('a click on the icon shows the main window', async () => {
  await until('the tray icon', isIconShown);
  await desktop.click(ICON);
  await opens('main');
});

test.each([
  ['主界面', 'main'],
  ['截图', 'screenshot_panel_all'],
  ['录屏', 'screen_recording_panel_all'],
  ['长截图', 'scroll_screenshot_panel_all'],
  ['快捷键设置', 'shortcut_window'],
  ['带壳截图', 'choose_wrap_window'],
])('%s opens %s, but not while that is forbidden', async (item, label) => {
  await until('ffmpeg to be found', () => app.setting('ffmpeg_installed'));
  await app.set({ forbidden: true });
  const refusals = app.timesLogged('禁止操作');
  await choose(item);
  await app.logged('禁止操作', refusals + 1);
  expect(await app.visibleWindows(label)).toEqual([]);

  await app.set({ forbidden: false });
  await choose(item);
  await opens(label);
});

test('start at login is on at first, and switches unless that is forbidden', async () => {
  expect(readFileSync(loginEntry, 'utf8')).toContain(`Exec="${EXECUTABLE}" --autostart`);
  await choose('开机自启动');
  await expect.poll(() => app.setting('auto_start')).toBe(false);
  expect(existsSync(loginEntry)).toBe(false);

  await app.set({ forbidden: true });
  const refusals = app.timesLogged('禁止操作');
  await choose('开机自启动');
  await app.logged('禁止操作', refusals + 1);
  expect(existsSync(loginEntry)).toBe(false);
});

test('the links, about, feedback and quit work even while the rest is forbidden', async () => {
  await app.set({ forbidden: true });
  for (const [index, site] of ['Korvo官网', 'VelmarAI', 'Zintra'].entries()) {
    await choose(site);
    await expect.poll(() => desktop.opened()[index]).toBe(Object.values(SITES)[index]);
  }
  await choose('关于');
  await opens('about_window');
  await choose('问题反馈');
  await opens('feedback_window');

  await app.invoke('toggle_tray_icon', { hide: true });
  await choose('退出');
  expect(await app.exited()).toBe(0);
});

test('the next start follows the settings, is no longer forbidden and has the same identifier', async () => {
  const { deviceId } = app.storeFile();
  const next = await launch(desktop);
  await next.logged('托盘图标已设置为隐藏，跳过托盘创建');
  expect(await isIconShown()).toBe(false);
  expect(existsSync(loginEntry)).toBe(false);
  expect(next.storeFile()).toMatchObject({
    forbidden: false,
    deviceId: expect.stringMatching(/^[0-9a-f]{64}$/),
  });
  expect(await next.setting('deviceId')).toBe(deviceId);

  await next.invoke('switch_auto_start');
  expect(existsSync(loginEntry)).toBe(true);
});
