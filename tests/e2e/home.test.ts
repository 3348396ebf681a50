import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { beforeEach, expect, onTestFinished, test } from 'vitest';
import {
  copiedBy,
  IDENTIFIER,
  launch,
  Picture,
  selectRegion,
  startDesktop,
  startStandIn,
  until,
} from './harness';

const desktop = await startDesktop({ sound: false });
const collector = await startStandIn({ 'POST /util-servlet/clientservice': () => 'ok' });

function plant(file: string): string {
  const path = desktop.path('.local/share', IDENTIFIER, file);
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, 'x');
  return path;
}

const leftovers = ['Pins/1.png', 'Previews/1.png', 'ScreenRecordings/1/segment_000.mp4'].map(plant);
const savedRecording = plant('ScreenRecordings/1.mp4');

const app = await launch(desktop, {
  deployment: { analyticsHost: collector.origin, productSiteUrl: 'https://korvo.example' },
});
const home = app.main;
const HIDDEN_WAIT = '等待已隐藏的窗口离开屏幕';
const menuRow = (text: string) => ({ css: '[role=menuitem]', text });

beforeEach(() => app.invoke('show_window', { label: 'main' }));

test('a first start shows the empty gallery, gives it a folder and reports itself', async () => {
  await home.find('截图保存的图片会展示在这里');
  expect(await app.setting('custom_screenshots_path')).toMatch(/\/Shots$/);
  const report = await until('a usage report', () => collector.requests[0]);
  expect(String(report.body)).toMatch(/^topic=ai&message=/);
});

test('the work folders are emptied at the start, but not by a reload', async () => {
  await expect.poll(() => leftovers.filter((path) => existsSync(path))).toEqual([]);
  expect(existsSync(savedRecording)).toBe(true);

  const openPin = plant('Pins/2.png');
  const refreshes = app.timesLogged('缩略图清理完成');
  await home.page.reload();
  await app.logged('缩略图清理完成', refreshes + 1);
  expect(existsSync(openPin)).toBe(true);
});

test('the settings menu opens windows and sites, and shows what needs attention', async () => {
  await app.set({ update_info: { version: '9.0.0', show_dot: true } });
  await app.invoke('event.emit', { event: 'sync_setting', payload: {} });
  await home.find({ css: 'header .k-screenshot-badge-dot' });

  await home.click('设置');
  await home.click(menuRow('Korvo官网推荐'));
  await expect.poll(() => desktop.opened()).toEqual(['https://korvo.example']);

  await expect.poll(() => home.has(menuRow('退出'))).toBe(false);
  await home.click('设置');
  await home.click(menuRow('保存设置'));
  const settings = await app.window('save_window');
  await settings.click('关闭');
  await settings.gone();
});

test('the window steps aside for a screenshot and comes back after it', async () => {
  await home.click({ css: 'button:enabled', text: '截图' });
  const panel = await app.window('screenshot_panel_all');
  expect(await home.isVisible()).toBe(false);

  await panel.focused();
  await desktop.press('Escape');
  await home.shown();
});

test('the capture waits for the window to leave the screen, however late the compositor', async () => {
  const background = Picture.pattern(1920, 1080);
  await desktop.paint(background);
  const place = await home.shown();
  const opened = app.timesLogged('正在打开截图窗口');
  const waits = app.timesLogged(HIDDEN_WAIT);
  const resume = desktop.holdCompositor();
  onTestFinished(resume);
  await home.click({ css: 'button:enabled', text: '截图' });
  await until(
    'the capture, or a wait for the screen',
    () => app.timesLogged('正在打开截图窗口') > opened || app.timesLogged(HIDDEN_WAIT) > waits,
  );
  resume();

  const panel = await app.window('screenshot_panel_all');
  await panel.find({ css: '.screenshots-background-image' });
  await panel.focused();
  await selectRegion(panel, desktop, place);
  const picture = await copiedBy(desktop, () => desktop.press('Return'));
  expect(picture.differences(background.crop(place))).toBe(0);
  await home.shown();
});

test.each([
  ['screenshot', 0],
  ['recording', 1],
  ['scroll screenshot', 2],
])('a refused %s does not leave the window hidden', async (_, index) => {
  const refusals = app.timesLogged('禁止操作');
  await app.set({ forbidden: true });
  await home.click('设置');
  await home.click({ css: '[role=menuitem]', index });

  await app.logged('禁止操作', refusals + 1);
  await home.shown();
  await app.set({ forbidden: false });
});

test('the close button only hides the window, and the page knows it may rest', async () => {
  await home.click('关闭');
  await home.gone();
  await expect.poll(() => home.page.evaluate(() => document.hidden)).toBe(true);
});
