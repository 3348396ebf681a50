import { expect, test } from 'vitest';
import { centre, launch, Picture, selectRegion, startDesktop, startScreenshot } from './harness';

const desktop = await startDesktop({ sound: false });
const app = await launch(desktop, { args: ['--autostart'], store: { copy_auto_save: false } });
await desktop.paint(Picture.pattern(1920, 1080));

test('a pin zooms, resizes, moves and closes', async () => {
  const region = { x: 420, y: 320, width: 560, height: 260 };
  const panel = await startScreenshot(app, desktop);
  await selectRegion(panel, desktop, region);
  await panel.click('贴图');
  const pin = await app.window('pin_panel_');
  await panel.gone();
  expect(await pin.find({ css: 'img' })).toEqual(region);

  await desktop.moveTo(centre(region));
  await pin.find('关闭');
  // It is not in the gallery, so there is no file to edit.
  expect(await pin.has('编辑')).toBe(false);

  await desktop.wheel('up', 2);
  await expect.poll(() => pin.bounds()).toEqual({ x: 400, y: 300, width: 720, height: 360 });
  expect(await pin.text()).toBe('120%');
  await desktop.wheel('down', 2);
  await expect.poll(() => pin.find({ css: 'img' })).toEqual(region);

  await desktop.drag({ x: 422, y: 322 }, { x: 222, y: 312 });
  await expect.poll(() => pin.bounds()).toEqual({ x: 200, y: 200, width: 800, height: 400 });

  // The window manager takes over a moment after the press, so the pointer keeps going until it has.
  let pointer = 600;
  await desktop.drag({ x: 590, y: 400 }, { x: pointer, y: 400 }, () =>
    expect
      .poll(() => desktop.moveTo({ x: ++pointer, y: 400 }).then(async () => (await pin.shown()).x))
      .toBeGreaterThan(200),
  );

  await pin.focused();
  await desktop.press('Escape');
  await pin.gone();
});

test.each(['alt+F4', 'the window manager'])('a pin closes on %s', async (how) => {
  const panel = await startScreenshot(app, desktop);
  await selectRegion(panel, desktop, { x: 420, y: 320, width: 300, height: 200 });
  await panel.click('贴图');
  const pin = await app.window('pin_panel_');
  await pin.focused();
  if (how === 'alt+F4') await desktop.press('alt+F4');
  else await pin.askToClose();
  await pin.gone();
  await expect.poll(() => app.windowLabels()).not.toContain(pin.label);
});
