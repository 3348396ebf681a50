import { expect, test } from 'vitest';
import { launch, Picture, startDesktop } from './harness';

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
});
