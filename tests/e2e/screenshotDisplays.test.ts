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
