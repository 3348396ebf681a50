import { expect, test } from 'vitest';
import { centre, launch, Picture, startDesktop, until } from './harness';

const GREEN = [40, 200, 80] as const;
const desktop = await startDesktop({ size: '1280x800', compositor: false, sound: false });
await desktop.paint(Picture.solid(64, 64, [...GREEN]));
const app = await launch(desktop, { args: ['--autostart'] });
const colourAt = (x: number, y: number) => () => desktop.screen.colourAt({ x, y });

test('the desktop shows around what a page paints', async () => {
  await app.invoke('create_window', { label: 'about_window' });
  const about = await app.window('about_window');
  const { x, y } = await about.shown();
  await expect.poll(colourAt(x + 20, y + 20)).toEqual([247, 247, 247]);
  await expect.poll(colourAt(x + 1, y + 1)).toEqual(GREEN);
  await about.click('关闭');
  await about.gone();
});

test('a region is chosen over the dimmed desktop, not over black', async () => {
  await desktop.press('alt+r');
  const panel = await app.window('screen_recording_panel_all');
  await panel.page.waitForSelector('#operation-btn');
  await desktop.drag({ x: 200, y: 200 }, { x: 700, y: 500 });

  await expect.poll(colourAt(400, 300)).toEqual(GREEN);
  await expect
    .poll(async () => (await colourAt(50, 50)())[1])
    .toSatisfy((green) => green > 40 && green < GREEN[1]);
  await desktop.press('Escape');
  await panel.gone();
});

test('a scroll run keeps its panel, clear over the region, with a failed join noticed there', async () => {
  const area = { x: 100, y: 100, width: 480, height: 360 };
  // Lines a screen apart: no two frames overlap, and the first join fails.
  desktop.start(
    'build/scrolling-page',
    desktop.path('page.png'),
    area.x,
    area.y,
    area.width,
    area.height,
    6000,
    600,
    0,
    0,
  );
  await desktop.windowTitled('scrolling page at 0.');
  await app.invoke('open_scroll_screenshot_event', {
    x: area.x,
    y: area.y,
    boundsWidth: area.width,
    boundsHeight: area.height,
    monitorIds: 'all',
  });
  const panel = await app.window('scroll_screenshot_panel_all');
  await panel.click('开始滚动');
  const bar = await app.window('scroll_renderbar_panel');
  await desktop.moveTo(centre(area));
  await until('the notice', async () => (await panel.text()).includes('拼接失败'));
  await bar.find('继续滚动');
  // A page's timers run in order: this one ends after any that the notice had.
  await panel.page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 2500)));
  expect(await panel.text()).toContain('请停止滚动，并手动滚回中断的位置');
  expect(await app.visibleWindows('scroll_')).toContain('scroll_screenshot_panel_all');

  await bar.click('关闭');
  await until('the run to end', async () => (await app.visibleWindows('scroll_')).length === 0);
});
