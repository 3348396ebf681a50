import { expect, test } from 'vitest';
import {
  type Colour,
  copiedBy,
  type DesktopOptions,
  launch,
  Picture,
  type Rect,
  selectRegion,
  startDesktop,
  startScreenshot,
  until,
} from './harness';
import { decodeFrames } from './harness/media';
import { beginRecording, chooseRecordingRegion, endRecording } from './harness/recorder';
import { openStage, showStage, stageColourOf } from './harness/stage';

test.each<[string, DesktopOptions, Rect]>([
  ['across two monitors', { monitors: 2 }, { x: 1701, y: 403, width: 500, height: 301 }],
  ['at scale 1.5', { scale: 1.5 }, { x: 302, y: 404, width: 641, height: 401 }],
  ['at scale 2', { scale: 2 }, { x: 301, y: 403, width: 641, height: 401 }],
])('%s, copies and pins are exact to the physical pixel', async (_, options, region) => {
  const desktop = await startDesktop({ ...options, sound: false });
  const app = await launch(desktop, { args: ['--autostart'] });
  const wallpaper = Picture.pattern(desktop.screen.bounds.width, desktop.screen.bounds.height);
  await desktop.paint(wallpaper);
  // Away from the region's handles and the pin's round corners.
  const inner = {
    x: region.x + 120,
    y: region.y + 90,
    width: region.width - 240,
    height: region.height - 180,
  };
  const showsWallpaper = async () =>
    (await desktop.screen.capture(inner)).differences(wallpaper.crop(inner)) === 0;

  const panel = await startScreenshot(app, desktop);
  await selectRegion(panel, desktop, region);
  await until('the region to show the desktop as it was', showsWallpaper);
  const margin = { x: wallpaper.width - 4, y: 0, width: 4, height: wallpaper.height };
  const dimmed = Picture.draw(
    margin.width,
    margin.height,
    (x, y) => wallpaper.colourAt({ x: margin.x + x, y }).map((channel) => channel * 0.7) as Colour,
  );
  await expect
    .poll(async () => (await desktop.screen.capture(margin)).differences(dimmed, 2))
    .toBe(0);
  const copied = await copiedBy(desktop, () => desktop.press('Return'));
  expect(copied.size).toEqual({ width: region.width, height: region.height });
  expect(copied.differences(wallpaper.crop(region))).toBe(0);
  await panel.gone();

  await selectRegion(await startScreenshot(app, desktop), desktop, region);
  await desktop.press('r');
  const pin = await app.window('pin_panel_');
  await panel.gone();
  await desktop.paint(Picture.solid(1, 1, [0, 0, 0]));
  expect(await pin.find({ css: 'img' })).toEqual(region);
  await until('the pin to show the region where it was', showsWallpaper);
});

test('in a Wayland session screenshots and recordings are refused with the reason', async () => {
  const desktop = await startDesktop({ sound: false });
  const app = await launch(desktop, {
    args: ['--autostart'],
    env: { XDG_SESSION_TYPE: 'wayland' },
  });
  await desktop.press('alt+z');
  await app.toast('截图失败: 不支持 Wayland 会话');
  await desktop.press('alt+r');
  await app.toast('录屏失败: 不支持 Wayland 会话');
  await app.invoke('open_scroll_screenshot_event', {
    x: 0,
    y: 0,
    boundsWidth: 0,
    boundsHeight: 0,
    monitorIds: '',
  });
  await app.toast('长截图失败: 不支持 Wayland 会话');
});

test('a monitor plugged in while running is captured and recorded from the next shortcut on, and unplugged is left out', async () => {
  const desktop = await startDesktop({ room: '3200x1080', sound: false });
  const app = await launch(desktop, { args: ['--autostart'] });
  const captureIsExact = async (region: Rect) => {
    const { width, height } = desktop.screen.bounds;
    const wallpaper = Picture.pattern(width, height);
    await desktop.paint(wallpaper);
    const panel = await startScreenshot(app, desktop);
    await selectRegion(panel, desktop, region);
    const copied = await copiedBy(desktop, () => desktop.press('ctrl+c'));
    expect(copied.differences(wallpaper.crop(region))).toBe(0);
    await panel.gone();
  };

  await desktop.plugMonitor('M1', { x: 1920, y: 0, width: 1280, height: 1024 });
  await captureIsExact({ x: 2101, y: 303, width: 400, height: 301 });
  const recorded = { x: 2101, y: 303, width: 320, height: 240 };
  const stage = await openStage(desktop, { x: 2000, y: 200, width: 600, height: 500 });
  await showStage(desktop, stage, 'green', recorded);
  const bar = await beginRecording(app, await chooseRecordingRegion(app, desktop, recorded));
  const { video, width, height } = await endRecording(app, bar);
  expect({ width, height }).toEqual({ width: 320, height: 240 });
  expect(new Set((await decodeFrames(video)).map(stageColourOf))).toEqual(new Set(['green']));
  await stage.stop();

  // The scroll screenshot's panel, built over the desktop as it was at the start, copies the
  // region as it looks before any scrolling.
  const wallpaper = Picture.pattern(desktop.screen.bounds.width, desktop.screen.bounds.height);
  await desktop.paint(wallpaper);
  const scrolled = { x: 2201, y: 403, width: 300, height: 201 };
  await app.invoke('open_scroll_screenshot_event', {
    x: scrolled.x,
    y: scrolled.y,
    boundsWidth: scrolled.width,
    boundsHeight: scrolled.height,
    monitorIds: 'all',
  });
  const scrollPanel = await app.window('scroll_screenshot_panel_all');
  const copied = await copiedBy(desktop, () => scrollPanel.click('保存'));
  expect(copied.differences(wallpaper.crop(scrolled))).toBe(0);
  await scrollPanel.gone();

  await desktop.plugMonitor('M1', undefined);
  await captureIsExact({ x: 301, y: 303, width: 400, height: 301 });
});
