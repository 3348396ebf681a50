import { expect, test } from 'vitest';
import { type App, type AppWindow, launch, startDesktop, until } from './harness';

const desktop = await startDesktop({ sound: false });
// Another program was here first.
await desktop.screen.grabKey(['alt'], 'z');
const app = await launch(desktop, { store: { has_seen_newcomer_guide: true } });

async function hideMain({ main }: App) {
  await main.invoke('window.hide');
  await main.gone();
}

async function takesScreenshot(keys: string) {
  await desktop.press(keys);
  const panel = await app.window('screenshot_panel_all');
  await app.invoke('close_panel', { label: 'screenshot_panel_all' });
  await panel.gone();
}

/** Whether a key press reaches the focused page, which it does only when nobody has grabbed it. */
async function reachesPage(window: AppWindow, keys: string, code: string) {
  await window.focused();
  await window.page.evaluate('window.codes = []; onkeydown = ({ code }) => void codes.push(code)');
  await desktop.press(keys, 'F9');
  const codes = () => window.page.evaluate('codes') as Promise<string[]>;
  await expect.poll(codes).toContain('F9');
  return (await codes()).includes(code);
}

async function openSettings(): Promise<AppWindow> {
  await app.invoke('create_window', { label: 'shortcut_window' });
  return app.window('shortcut_window');
}

async function enterBox(settings: AppWindow, label: string) {
  await settings.focused();
  await settings.click(`${label}快捷键`);
  await settings.find('按下键盘设置或使用下方推荐');
}

/** Waits for the page's message, and removes it so that the next one of its kind can be told apart. */
async function says(settings: AppWindow, text: string) {
  await settings.find({ css: '[class$=message-notice-content]', text });
  await settings.page.$$eval('[class$=message-notice-content]', (notices) => {
    for (const notice of notices) notice.setAttribute('style', 'display: none');
  });
}

test('a key held by another program is a conflict, and the fallback works', async () => {
  expect(await app.setting('shortcut_screenshot')).toBe('Shift+Alt+A');
  expect(await app.setting('shortcut_conflicts')).toEqual(['Alt+Z']);
  await takesScreenshot('alt+shift+a');

  expect(await app.setting('show_shortcut_conflict_tip')).toBe(true);
  const settings = await openSettings();
  expect(await app.setting('show_shortcut_conflict_tip')).toBe(false);

  await enterBox(settings, '截图');
  await settings.click('Alt+Z 冲突');
  await says(settings, '该快捷键与其他应用冲突');
  expect(await app.setting('shortcut_screenshot')).toBe('Shift+Alt+A');
});

test('a suggestion that failed to register stays refused once the other program lets go', async () => {
  await app.invoke('close_panel', { label: 'shortcut_window' });
  const release = await desktop.screen.grabKey(['ctrl', 'alt'], 'r');
  await app.set({ shortcut_recording: 'Ctrl+Alt+R' });
  await app.invoke('sync_recording_shortcut_event');
  await expect.poll(() => app.setting('recording_shortcut_conflicts')).toEqual(['Ctrl+Alt+R']);
  const fallback = await app.setting('shortcut_recording');
  await release();

  const settings = await openSettings();
  await enterBox(settings, '录屏');
  await settings.click('Ctrl+Alt+R 冲突');
  await says(settings, '该快捷键与其他应用冲突');
  expect(await app.setting('shortcut_recording')).toBe(fallback);
});

test('an open window that was hidden comes back with the focus, the settings read afresh', async () => {
  await hideMain(app);
  await app.invoke('create_window', { label: 'main' });
  await app.main.focused();

  const settings = await openSettings();
  await settings.invoke('window.hide');
  await settings.gone();
  await app.set({ show_shortcut_conflict_tip: true });
  const refreshes = await settings.record('refresh');
  await app.invoke('create_window', { label: 'shortcut_window' });
  await settings.focused();
  await until('the page to be told', () => refreshes.length === 1);
  expect(await app.setting('show_shortcut_conflict_tip')).toBe(false);
});

test('shortcuts work under Caps Lock and Num Lock', async () => {
  for (const lock of ['Caps_Lock', 'Num_Lock', 'Caps_Lock', 'Num_Lock']) {
    await hideMain(app);
    await desktop.press(lock, 'ctrl+shift+x');
    await app.main.focused();
  }
});

test('a combination that another program holds is named a conflict, and the old one stays', async () => {
  const release = await desktop.screen.grabKey(['ctrl', 'alt'], 'p');
  const settings = await openSettings();
  await enterBox(settings, '截图');
  await desktop.press('ctrl+alt+p');
  await says(settings, '该快捷键与其他应用冲突');
  await release();
  expect(await app.setting('shortcut_screenshot')).toBe('Shift+Alt+A');
  await settings.find({ css: 'input[value="Shift+Alt+A"]' });
  await takesScreenshot('alt+shift+a');
});

test.each([
  {
    keys: 'shift+ctrl+t',
    message: '该快捷键已被使用',
    stored: 'Alt+R',
    why: "another row's, in another order",
  },
  { keys: 'ctrl+KP_Add', message: '该快捷键不支持使用', stored: 'Alt+R', why: 'on the keypad' },
  { keys: 'ctrl', message: '该按键无法使用', stored: 'Alt+R', why: 'only a modifier' },
  { keys: 'alt+r', message: '该快捷键已被使用', stored: 'Alt+R', why: 'its own' },
  { keys: 'shift+alt+1', message: '设置成功', stored: 'Shift+Alt+Digit1', why: 'free' },
  { keys: 'F5', message: '设置成功', stored: 'F5', why: 'a function key' },
])('typing a combination that is $why', async ({ keys, message, stored }) => {
  await app.set({ shortcut_recording: 'Alt+R' });
  await app.invoke('sync_recording_shortcut_event');
  const settings = await openSettings();
  await enterBox(settings, '录屏');
  await desktop.press(keys);
  await says(settings, message);
  await expect.poll(() => app.setting('shortcut_recording')).toBe(stored);
  expect(await app.setting('shortcut_extract_text')).toBe('Ctrl+Shift+T');
});

test('a changed shortcut fires and the old one is free; a reset brings that back', async () => {
  const settings = await openSettings();
  await enterBox(settings, '翻译');
  await desktop.press('ctrl+alt+y');
  await says(settings, '设置成功');
  expect(await reachesPage(settings, 'ctrl+shift+f', 'KeyF')).toBe(true);
  const captures = await app.main.record('screenshot_data');
  await takesScreenshot('ctrl+alt+y');
  expect(captures).toMatchObject([{ from: 'translate' }]);

  await enterBox(await openSettings(), '翻译');
  await settings.click('重置为默认');
  await says(settings, '已重置为默认快捷键');
  expect(await reachesPage(settings, 'ctrl+alt+y', 'KeyY')).toBe(true);

  await settings.click('重置全局快捷键');
  await says(settings, '全局快捷键已重置为默认值');
  await settings.find({ css: 'input[value="Alt+R"]' });
});

test('a tool takes only a free key, until the reset', async () => {
  const keyOfRectangle = async () =>
    (await app.setting<{ type: string; shortcut: string }[]>('appShortcuts'))?.find(
      ({ type }) => type === 'tools_shortcut_rectangle',
    )?.shortcut;
  const settings = await openSettings();
  await settings.click({ css: '[title="1"]' });
  await settings.click({ css: '[class*=option-disabled]', text: '2' });
  await settings.click({ css: '[class*=item-option]', text: 'B' });
  await expect.poll(keyOfRectangle).toBe('KeyB');

  await settings.click('重置工具栏快捷键');
  await says(settings, '工具栏快捷键已重置为默认值');
  expect(await keyOfRectangle()).toBe('Digit1');
});

test('closing the window in the middle of a recording turns the shortcuts on again', async () => {
  const settings = await openSettings();
  await enterBox(settings, '解释');
  await app.invoke('close_panel', { label: 'shortcut_window' });
  await settings.gone();
  await takesScreenshot('ctrl+shift+j');
});

test('a chosen suggestion lasts beyond a restart', async () => {
  const settings = await openSettings();
  await enterBox(settings, '主界面');
  await settings.click('Ctrl+Shift+D');
  await says(settings, '设置成功');
  await app.quit();

  const restarted = await launch(desktop, { args: ['--autostart'] });
  await desktop.press('ctrl+shift+d');
  expect(await reachesPage(restarted.main, 'ctrl+shift+x', 'KeyX')).toBe(true);
  expect(await restarted.setting('show_shortcut_conflict_tip')).toBe(false);
});
