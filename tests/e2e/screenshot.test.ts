import { existsSync, mkdirSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { beforeEach, expect, onTestFinished, test } from 'vitest';
import {
  type AppWindow,
  type Colour,
  centre,
  copiedBy,
  launch,
  Picture,
  type Rect,
  selectRegion,
  startDesktop,
  startScreenshot,
  until,
} from './harness';
import { FOCUSED, openFocusRing } from './harness/focusRing';
import { findProcesses } from './harness/process';

const desktop = await startDesktop({ sound: false });
const gallery = desktop.path('gallery');
const SETTINGS = { custom_screenshots_path: gallery, copy_auto_save: true, manual_save: true };
const app = await launch(desktop, {
  args: ['--autostart'],
  store: SETTINGS,
});

const wallpaper = Picture.pattern(1920, 1080);
await desktop.paint(wallpaper);

// Clear of the toasts, which appear near the top.
const region = { x: 301, y: 257, width: 640, height: 403 };

const pictures = (folder: string) =>
  existsSync(folder) ? readdirSync(folder).filter((name) => /^[^.].*\.png$/.test(name)) : [];

async function select(area = region) {
  const panel = await startScreenshot(app, desktop);
  await selectRegion(panel, desktop, area);
  return panel;
}

async function expectCopy(
  panel: AppWindow,
  expected: Picture,
  action = () => desktop.press('Return'),
) {
  const copied = await copiedBy(desktop, action);
  expect(copied.size).toEqual(expected.size);
  expect(copied.differences(expected)).toBe(0);
  await panel.gone();
}

async function showQrCode(content: string, at: { x: number; y: number }): Promise<Rect> {
  const code = Picture.decode(await desktop.run('qrencode', '--size=5', '--output=-', content));
  return (await desktop.showPicture(code, at)).bounds;
}

beforeEach(async () => {
  await app.invoke('hide_fullscreen_panel', { panelType: 'screenshot', flag: '' });
  await app.set(SETTINGS);
});

test('Enter copies the pixels of the moment of the key press, and keeps them in the gallery', async () => {
  const panel = await startScreenshot(app, desktop);
  await desktop.paint(Picture.solid(1, 1, [255, 0, 255]));
  onTestFinished(() => desktop.paint(wallpaper));
  await selectRegion(panel, desktop, region);
  expect(await panel.text()).toContain('640*403');

  await expectCopy(panel, wallpaper.crop(region));
  await app.toast('已复制到剪贴板');
  const name = await until('the thumbnail', () => pictures(app.path('Thumbnails'))[0]);
  expect(Picture.read(join(gallery, name)).differences(wallpaper.crop(region))).toBe(0);
});

test('a window that has the focus at the key press is taken as it was drawn then', async () => {
  const title = 'has the focus';
  const ring = await openFocusRing(desktop, title, { x: 700, y: 300, width: 300, height: 200 });
  onTestFinished(() => ring.stop());
  const { bounds } = await desktop.windowTitled(title);
  await until(
    'the window to show that it has the focus',
    async () => `${await desktop.screen.colourAt(bounds)}` === `${FOCUSED}`,
  );
  const asPressed = await desktop.screen.capture(bounds);

  // Held until the desktop is frozen, longer than a hand holds it.
  const panel = await app.hiddenWindow('screenshot_panel_all');
  await desktop.holding('alt+z', () => panel.find({ css: '.screenshots-background-image' }));
  await panel.focused();
  await selectRegion(panel, desktop, bounds);
  await expectCopy(panel, asPressed);
});

test('a capture never flashes the one before it', async () => {
  const spot = { x: 1500, y: 800 };
  const isRed = ([red, green]: Colour) => red > 150 && green === 0;
  const earlier = await desktop.showPicture(Picture.solid(200, 200, [255, 0, 0]), {
    x: 1400,
    y: 700,
  });
  const panel = await startScreenshot(app, desktop);
  await until('the dimmed picture', async () => (await desktop.screen.colourAt(spot))[0] < 255);
  await desktop.press('Escape');
  await panel.gone();
  await earlier.close();
  await desktop.showPicture(Picture.solid(200, 200, [0, 255, 0]), { x: 1400, y: 700 });

  const seen: Colour[] = [];
  const watching = until(
    'the new picture, dimmed',
    async () => {
      const colour = await desktop.screen.colourAt(spot);
      seen.push(colour);
      return colour[1] > 0 && colour[1] < 255;
    },
    { interval: 0 },
  );
  await Promise.all([watching, startScreenshot(app, desktop)]);
  expect(seen.filter(isRed)).toEqual([]);
});

test('a capture asked for while the panel leaves is taken, and the panel is not in it', async () => {
  const green = Picture.solid(200, 200, [0, 255, 0]);
  const shown = await desktop.showPicture(green, { x: 1400, y: 700 });
  onTestFinished(() => shown.close());
  await startScreenshot(app, desktop);
  const opened = app.timesLogged('正在打开截图窗口');
  const hides = app.timesLogged('[hide_fullscreen_panel] screenshot');
  // The shortcut starts a capture only once the page has given this one up: until then it finds the
  // panel open, however soon after the Escape it comes. The panel takes longer to leave the screen.
  await desktop.press('Escape');
  await app.logged('[hide_fullscreen_panel] screenshot', hides + 1);
  await desktop.press('alt+z');
  await app.logged('正在打开截图窗口', opened + 1);
  const panel = await app.window('screenshot_panel_all');
  await panel.find({ css: '.screenshots-background-image' });
  await panel.focused();
  await selectRegion(panel, desktop, { x: 1450, y: 750, width: 100, height: 100 });
  await expectCopy(panel, green.crop({ x: 50, y: 50, width: 100, height: 100 }));
});

test('after a capture, the next one finds the screen seen clear, whatever the corner shows', async () => {
  // The compositor's marker stands in the desktop's corner while the panel leaves. Over white, and
  // with the panel's dimmed grey or its cleared page read there first, a white marker was never
  // seen to go, and the next capture waited out the bound of that wait.
  const corner = await desktop.showPicture(Picture.solid(64, 64, [255, 255, 255]), { x: 0, y: 0 });
  onTestFinished(() => corner.close());
  for (let round = 0; round < 3; round++) {
    const panel = await startScreenshot(app, desktop);
    await desktop.press('Escape');
    await panel.gone();
  }
  // Opened only once the last one was seen gone, or given up on.
  const last = await startScreenshot(app, desktop);
  expect(app.timesLogged('未见隐藏的窗口离开屏幕')).toBe(0);
  await desktop.press('Escape');
  await last.gone();
});

test('the frozen desktop is on the screen before any page can draw, and a page takes over unseen', async () => {
  // Away from the pointer, whose window the page lights up once it is ready.
  const spot = { x: 20, y: 20, width: 240, height: 120 };
  await desktop.moveTo({ x: 1800, y: 1000 });
  // As the page dims it: black at 30 %, rounded as the engine does.
  const expected = wallpaper.crop(spot);
  expected.rgba.forEach((value, i) => {
    if (i % 4 !== 3) expected.rgba[i] = (value * 179 + 128) >> 8;
  });
  // No page can draw.
  const pages = findProcesses(app.process.pid, /--type=renderer/);
  let stopped = true;
  const resume = () => {
    if (stopped) for (const pid of pages) process.kill(pid, 'SIGCONT');
    stopped = false;
  };
  for (const pid of pages) process.kill(pid, 'SIGSTOP');
  onTestFinished(resume);
  await desktop.press('alt+z');
  await until(
    'the frozen desktop, dimmed',
    async () => (await desktop.screen.capture(spot)).differences(expected) === 0,
  );

  // From the cover to the page, every picture of the spot is the same.
  const seen: number[] = [];
  let watching = true;
  const watch = (async () => {
    while (watching) seen.push((await desktop.screen.capture(spot)).differences(expected));
  })();
  resume();
  const panel = await app.window('screenshot_panel_all');
  await panel.find({ css: '.screenshots-background-image' });
  await until(
    'the cover to go',
    async () => (await desktop.screen.shownOfKind('DND')).length === 0,
  );
  watching = false;
  await watch;
  expect(seen.filter((differences) => differences > 0)).toEqual([]);
  await desktop.press('Escape');
  await panel.gone();
});

test('Escape and a right click change nothing', async () => {
  await desktop.setClipboardText('untouched');
  const before = pictures(gallery);
  for (const cancel of [
    () => desktop.press('Escape'),
    () => desktop.click(centre(region), { button: 'right' }),
  ]) {
    const panel = await select();
    await cancel();
    await panel.gone();
  }
  expect(await desktop.clipboardText()).toBe('untouched');
  expect(pictures(gallery)).toEqual(before);
});

test('a click takes the upper of two windows, and a double click copies it', async () => {
  const upper = Picture.pattern(300, 200, 2);
  await desktop.showPicture(Picture.pattern(500, 400, 1), { x: 400, y: 300 });
  await desktop.showPicture(upper, { x: 600, y: 500 });
  const panel = await startScreenshot(app, desktop);
  await expectCopy(panel, upper, () => desktop.click({ x: 700, y: 600 }, { count: 2 }));
});

test('a window without a title, such as a dock, is no snap target here nor for a recording', async () => {
  const below = await desktop.showPicture(Picture.pattern(500, 400, 1), { x: 400, y: 300 });
  const dockColour: Colour = [40, 40, 40];
  const dock = desktop.start(
    ...['feh', '--borderless', '--geometry', '300x200+600+500', '--title', ''],
    Picture.solid(300, 200, dockColour).write(desktop.path('dock.png')),
  );
  onTestFinished(async () => {
    await Promise.all([below.close(), dock.stop()]);
  });
  // Away from where the test before double-clicked: the engine counts clicks on across a hide and a
  // show, and a third and fourth click at one spot make no double click.
  const spot = { x: 820, y: 650 };
  await expect.poll(() => desktop.screen.colourAt(spot)).toEqual(dockColour);
  const under = await desktop.screen.capture(below.bounds);

  const panel = await startScreenshot(app, desktop);
  await expectCopy(panel, under, () => desktop.click(spot, { count: 2 }));

  await until('ffmpeg to be found', () => app.setting('ffmpeg_installed'));
  await desktop.press('alt+r');
  const recording = await app.window('screen_recording_panel_all');
  await recording.page.waitForSelector('#operation-btn');
  await desktop.click(spot);
  await recording.find('500*400');
  await app.invoke('hide_fullscreen_panel', { panelType: 'screen_recording', flag: '' });
  await recording.gone();
});

test.each([
  { what: 'an opaque border is part of it', shadow: 0, border: 4 },
  { what: 'its see-through shadow is not', shadow: 12, border: 4 },
])('of a window that draws its own frame, $what', async ({ shadow, border }) => {
  const title = `framed window ${shadow}`;
  // Below where the toast of the copy before may still lie, with its faint shadow.
  const framed = desktop.start('build/framed-window', title, 400, 200, 1100, 700, shadow, border);
  onTestFinished(framed.stop);
  const { bounds } = await desktop.windowTitled(title);
  const drawn = { ...bounds, x: bounds.x + shadow, width: bounds.width - 2 * shadow };
  drawn.height -= shadow;
  const corner = { x: drawn.x, y: drawn.y + drawn.height - 1 };
  await expect.poll(() => desktop.screen.colourAt(corner)).toEqual([210, 210, 210]);
  const seen = await desktop.screen.capture(drawn);

  const panel = await startScreenshot(app, desktop);
  await expectCopy(panel, seen, () => desktop.click({ x: 760 + shadow, y: 470 }, { count: 2 }));
});

test('a press that drags is no double click, however soon it follows a click there', async () => {
  await desktop.showPicture(Picture.pattern(400, 300, 3), { x: 400, y: 300 });
  const moved = { x: 500, y: 400, width: 400, height: 300 };
  const expected = await desktop.screen.capture(moved);
  const panel = await startScreenshot(app, desktop);
  // One command, so that the second press comes well within the double-click time.
  const click = ['mousemove', 500, 400, 'click', 1];
  await desktop.run('xdotool', ...click, 'mousedown', 1, 'mousemove', 550, 450, 'mouseup', 1);
  await panel.find('复制');
  // On again, so that the copy differs from what a copy at the end of the first drag would hold.
  await desktop.drag({ x: 600, y: 500 }, { x: 650, y: 550 });
  await expectCopy(panel, expected);
});

test('a tool is picked by a press that comes with the pointer and is held', async () => {
  const panel = await select();
  // A hand that comes to a button and presses at once; the button gets its tooltip as the pointer
  // comes, and the press must stay on it until the release, which comes after the page has drawn.
  const seesPress = () =>
    panel.page.evaluate(() => {
      const drawn = new Promise((resolve) =>
        document.addEventListener(
          'pointerdown',
          () => requestAnimationFrame(() => requestAnimationFrame(resolve)),
          { once: true, capture: true },
        ),
      );
      Reflect.set(window, 'pressDrawn', drawn);
    });
  for (const tool of ['矩形', '椭圆', '箭头', '画笔']) {
    const { x, y } = centre(await panel.find(tool));
    await seesPress();
    await desktop.run('xdotool', 'mousemove', x, y, 'mousedown', 1);
    await panel.page.evaluate(() => Reflect.get(window, 'pressDrawn'));
    await desktop.run('xdotool', 'mouseup', 1);
    await panel.find({ css: '[aria-pressed=true]', text: tool });
  }
});

test('the handles resize and flip the region, and its body moves it', async () => {
  const panel = await select({ x: 400, y: 400, width: 200, height: 100 });
  await desktop.drag({ x: 600, y: 500 }, { x: 700, y: 560 });
  await desktop.drag({ x: 550, y: 400 }, { x: 550, y: 700 });
  await desktop.drag({ x: 500, y: 600 }, { x: 1915, y: 610 });
  await panel.find('复制');
  await expectCopy(panel, wallpaper.crop({ x: 1620, y: 570, width: 300, height: 140 }), () =>
    desktop.press('ctrl+c'),
  );
});

test('near the bottom, the options of a tool and their lists stand above the toolbar, off the region', async () => {
  const low = { x: 300, y: 700, width: 1000, height: 340 };
  const panel = await select(low);
  // Below the toolbar's shadow, and clear of the handles.
  const inside = { x: low.x + 10, y: low.y + 10, width: low.width - 20, height: low.height - 20 };
  const isClear = async () =>
    (await desktop.screen.capture(inside)).differences(wallpaper.crop(inside)) === 0;
  await panel.click('矩形');
  await panel.find('圆角');
  await until('the region to be clear', isClear);

  // By its key, and away from the buttons, whose tips would cover the lists.
  await desktop.moveTo({ x: 1700, y: 100 });
  await desktop.press('3');
  // The heads', then the dashes'.
  for (const [index, choice] of ['双三角箭头', '长虚线'].entries()) {
    await panel.click({ css: '.screenshots-options [class$=select-selector]', index });
    await panel.find(choice);
    await until(`the region to be clear of the list with ${choice}`, isClear);
  }
});

test('saving asks where, in a dialog above the panel', async () => {
  const panel = await select();
  await panel.click('保存');
  await until('the dialog on top, with the focus', async () => {
    const [[top], focused] = await Promise.all([
      desktop.screen.windows(),
      desktop.screen.focusedWindow(),
    ]);
    return top && top.role === '' && top.id === focused?.id;
  });
  const target = desktop.path('chosen.png');
  await desktop.press('ctrl+a');
  await desktop.type(target);
  await desktop.press('Return');
  await app.toast('已保存');
  await panel.gone();
  expect(Picture.read(target).differences(wallpaper.crop(region))).toBe(0);
});

test('saving into the manual folder asks nothing, and says when it cannot write there', async () => {
  const saveInto = async (folder: string) => {
    await app.set({ manual_save: false, manual_save_path: folder });
    const panel = await select();
    await desktop.press('s');
    await panel.gone();
  };

  const folder = desktop.path('manual 图');
  mkdirSync(folder);
  await saveInto(folder);
  await app.toast('已保存');
  expect(pictures(folder)).toEqual([expect.stringMatching(/^kv_\d{14}\.png$/)]);

  writeFileSync(desktop.path('a file'), '');
  await saveInto(desktop.path('a file', 'folder'));
  await app.toast('保存失败');
});

test('Q copies the true colour under the pointer, in the format that Shift chose', async () => {
  const pick = async (before?: (panel: AppWindow) => Promise<unknown>) => {
    const panel = await startScreenshot(app, desktop);
    await desktop.moveTo({ x: 100, y: 900 });
    await desktop.moveTo({ x: 1918, y: 1078 });
    await panel.find('#7E3674');
    await before?.(panel);
    await desktop.press('q');
    await panel.gone();
    return desktop.clipboardText();
  };

  expect(await pick()).toBe('#7E3674');
  const switchFormat = (panel: AppWindow) =>
    desktop.press('shift').then(() => panel.find('126, 54, 116'));
  expect(await pick(switchFormat)).toBe('rgb(126, 54, 116)');
  expect(await app.setting('color_picker_mode')).toBe('rgb');
});

test('several QR codes are marked where they are, and a marker opens its address', async () => {
  const codes = {
    'https://example.org/first': await showQrCode('https://example.org/first', { x: 350, y: 300 }),
    'plain text': await showQrCode('plain text', { x: 700, y: 450 }),
  };
  const panel = await select();
  await panel.click('二维码');
  for (const [content, bounds] of Object.entries(codes)) {
    const [marked, expected] = [centre(await panel.find(content)), centre(bounds)];
    expect(Math.hypot(marked.x - expected.x, marked.y - expected.y)).toBeLessThan(4);
  }

  await panel.click('https://example.org/first');
  await panel.gone();
  await expect.poll(() => desktop.opened()).toEqual(['https://example.org/first']);
});

test('a lone code that is no address is listed in the dialog', async () => {
  await showQrCode('plain text', { x: 700, y: 450 });
  const panel = await select();
  await panel.click('二维码');
  await panel.gone();
  const dialog = await app.window('ai_dialog_window_');
  await dialog.find('plain text');
  await dialog.click('关闭');
  await dialog.gone();
});

test('the long screenshot takes over the region, and the device frames open their chooser', async () => {
  await (await select()).click('长截图');
  const scrollPanel = await app.window('scroll_screenshot_panel_all');
  await scrollPanel.find('640*403');
  await scrollPanel.click('关闭');
  await scrollPanel.gone();

  await (await select()).click('带壳截图');
  const chooser = await app.window('choose_wrap_window');
  await app.invoke('close_panel', { label: chooser.label });
});
