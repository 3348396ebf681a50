import { existsSync, mkdirSync, readdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { afterEach, expect, onTestFinished, test } from 'vitest';
import {
  type AppWindow,
  centre,
  copiedBy,
  IDENTIFIER,
  launch,
  Picture,
  type Rect,
  startDesktop,
  until,
} from './harness';
import type { Shell } from './harness/pages';

declare const korvo: Shell;

const PANEL = 'scroll_screenshot_panel_all';
const BAR = 'scroll_renderbar_panel';
const LIVE = 'scroll_screenshot_image_panel';
const AREA: Rect = { x: 60, y: 100, width: 640, height: 480 };
const TILT_RIGHT = 7;

const desktop = await startDesktop({ monitors: 2, sound: false });
const app = await launch(desktop, { args: ['--autostart'] });
const liveFile = app.path('ScrollScreenshot', 'screen_scroll.png');

afterEach(async () => {
  // Only while something is up: the page answers by hiding its panel a moment later, which would
  // hide the next test's panel instead.
  if ((await app.visibleWindows('scroll_')).length)
    await app.invoke('hide_scroll_screenshot_panel');
  await ended();
});

const ended = () =>
  until("the run's windows to go", async () => (await app.visibleWindows('scroll_')).length === 0);
// Under a compositor the panel leaves the screen for the run, and a failed join's notice comes as
// a toast instead.
const NOTICE = '拼接失败，请停止滚动，并手动滚回中断的位置';
const noticed = () => app.toasts.some(({ message }) => message === NOTICE);
const titleAt = (offset: number) => `scrolling page at ${offset}.`;
const scrolledTo = (offset: number) => desktop.windowTitled(titleAt(offset));

/** Shows a page of text in the area, and returns the truth about it. */
async function showPage({
  height = 1250,
  step = 120,
  offset = 0,
  header = false,
  hover = false,
  area = AREA,
} = {}) {
  const file = desktop.path('page.png');
  const place = [area.x, area.y, area.width, area.height];
  const options = [height, step, offset, Number(header), ...(hover ? ['hover'] : [])];
  desktop.start('build/scrolling-page', file, ...place, ...options);
  await scrolledTo(offset);
  return Picture.read(file);
}

async function openPanel(region: Rect | null = AREA) {
  const { x, y, width, height } = region ?? { x: 0, y: 0, width: 0, height: 0 };
  const monitorIds = region ? 'all' : 'None';
  await app.invoke('open_scroll_screenshot_event', {
    x,
    y,
    boundsWidth: width,
    boundsHeight: height,
    monitorIds,
  });
  return app.window(PANEL);
}

/** The pointer stays on the toolbar, outside the area, so nothing scrolls yet. */
async function startRun(panel: AppWindow) {
  await panel.click('开始滚动');
  const bar = await app.window(BAR);
  await app.window(LIVE);
  return bar;
}

async function copyWith(window: AppWindow) {
  const picture = await copiedBy(desktop, () => window.click('保存'));
  await ended();
  return picture;
}

function expectSame(picture: Picture, truth: Picture) {
  expect(picture.size).toEqual(truth.size);
  expect(picture.differences(truth)).toBe(0);
}

test('automatic scrolling gives the whole page, without the windows that cover it', async () => {
  const page = await showPage();
  const panel = await openPanel(null);
  await panel.find({ css: '#scroll-screenshot-container' });
  await desktop.drag(AREA, { x: AREA.x + AREA.width, y: AREA.y + AREA.height });
  await panel.find('点击开始滚动进行长截图');
  const bar = await startRun(panel);
  expect(await bar.shown()).toEqual({ x: 460, y: 590, width: 240, height: 44 });

  await bar.invoke('window.set_position', { x: 400, y: 420 });
  await desktop.showPicture(Picture.solid(200, 400, [255, 0, 0]), { x: 80, y: 140 });
  await desktop.moveTo(centre(AREA));
  await scrolledTo(page.height - AREA.height);

  const live = await app.window(LIVE);
  const liveBounds = { x: 710, y: 100, width: 246, height: 480 };
  await expect.poll(() => live.bounds()).toEqual(liveBounds);
  // The window holds no more than it shows: the whole page, shrunk to its size.
  const shrunk = page.shrunk(liveBounds);
  const unlike = async (picture: Picture) => picture.differences(shrunk, 48) / (246 * 480);
  await expect.poll(() => unlike(Picture.read(liveFile))).toBeLessThan(0.02);
  await expect
    .poll(async () => unlike(await desktop.screen.capture(liveBounds)))
    .toBeLessThan(0.02);
  // Nothing of ours lies over the region for the compositor to shade.
  expect(await app.visibleWindows('scroll_')).not.toContain(PANEL);
  const debugFolder = join(`${desktop.env.XDG_RUNTIME_DIR}`, IDENTIFIER, 'scroll_screenshot_debug');
  await expect.poll(() => readdirSync(debugFolder)).toContain('matches_debug_scrool.png');

  expectSame(await copyWith(bar), page);
  expect(existsSync(liveFile)).toBe(false);
  expect(readdirSync(debugFolder)).toEqual([]);
});

test('a line tinted under a hand on the mouse shows at most once', async () => {
  const page = await showPage({ height: 3000, hover: true });
  const bar = await startRun(await openPanel());
  const { x, y } = centre(AREA);
  await desktop.moveTo({ x, y });
  let nudges = 0;
  const hand = setInterval(() => desktop.moveTo({ x: x + (++nudges % 2), y }), 500);
  onTestFinished(() => clearInterval(hand));
  await scrolledTo(page.height - AREA.height);
  clearInterval(hand);

  const picture = await copyWith(bar);
  expect(picture.size).toEqual(page.size);
  const tinted = (row: number) => picture.colourAt({ x: 4, y: row }).join() === '200,220,255';
  let lines = 0;
  for (let row = 0; row < picture.height; ++row)
    lines += Number(tinted(row) && (row === 0 || !tinted(row - 1)));
  expect(lines).toBeLessThanOrEqual(1);
});

test('at the end of the page it stands still, though the lines under a hand on the mouse light up', async () => {
  const page = await showPage({ height: 3000, hover: true });
  const panel = await openPanel();
  const bar = await startRun(panel);
  const { x, y } = centre(AREA);
  await desktop.moveTo({ x, y });
  await scrolledTo(page.height - AREA.height);

  const steps = () => app.timesLogged('[长截图]开始执行截图');
  // Each move lights another line up, and the one before goes dark.
  for (const lines of [3, -2, 4]) {
    const before = steps();
    await desktop.moveTo({ x, y: y + lines * 22 });
    await until('two more steps, or a notice', async () => steps() >= before + 2 || noticed());
    expect(noticed()).toBe(false);
  }
  await bar.find('停止滚动');
  expect((await copyWith(bar)).size).toEqual(page.size);
});

test('where no window is, the picture shows nothing of the region chooser', async () => {
  const bare: Rect = { x: 2300, y: 200, width: 600, height: 400 };
  const truth = await desktop.screen.capture(bare);
  const bar = await startRun(await openPanel(bare));
  expectSame(await copyWith(bar), truth);
});

test('a second run keeps a fixed header once, and survives a failed download', async () => {
  const page = await showPage({ height: 1083, header: true });
  const blocked = desktop.path('blocked', 'file');
  mkdirSync(dirname(blocked));
  writeFileSync(blocked, 'not a folder');
  await app.set({ manual_save_path: blocked, manual_save: false });

  const bar = await startRun(await openPanel());
  await desktop.moveTo(centre(AREA));
  await scrolledTo(page.height - AREA.height);
  await bar.click('下载');
  await app.toast('保存失败');

  const folder = desktop.path('long');
  await app.set({ manual_save_path: folder });
  await bar.click('下载');
  await ended();
  const [name = ''] = readdirSync(folder);
  expect(name).toMatch(/^kv_\d{14}\.png$/);
  expectSame(Picture.read(join(folder, name)), page);
});

test('scrolling upward by hand gives the whole page', async () => {
  const page = await showPage({ height: 1000, step: 110, offset: 520, header: true });
  const bar = await startRun(await openPanel());
  await bar.click('停止滚动');
  await app.logged('暂停自动滚动true');
  await bar.find('继续滚动');

  await desktop.moveTo(centre(AREA));
  await desktop.run('xdotool', 'click', TILT_RIGHT);
  await scrolledTo(410);
  // Far faster than the steps: unless the surplus notches are swallowed, the overlap is lost.
  await until('the top of the page', async () => {
    await desktop.wheel('up', 5);
    return (await desktop.screen.windows()).some(({ title }) => title === titleAt(0));
  });
  expectSame(await copyWith(bar), page);
});

test('a jump without overlap is reported, and Escape gives the wheel back', async () => {
  await showPage({ height: 6000, step: 600 });
  const panel = await openPanel();
  await startRun(panel);
  await desktop.moveTo(centre(AREA));
  await app.toast(NOTICE);
  // Still the first frame alone, shrunk to the window's width.
  expect(Picture.read(liveFile).size).toEqual({ width: 300, height: 225 });

  await desktop.press('Escape');
  await ended();
  await desktop.wheel('up', 10);
  await scrolledTo(0);
});

test('a failed join stops the scrolling there and says so, and the save says the picture ends there', async () => {
  await showPage({ height: 6000, step: 600 });
  const panel = await openPanel();
  const bar = await startRun(panel);
  await desktop.moveTo(centre(AREA));
  await app.toast(NOTICE);
  await bar.find('继续滚动');
  const [stoppedAt] = (await desktop.screen.windows())
    .map(({ title }) => title.match(/^scrolling page at (\d+)\.$/)?.[1])
    .filter(Boolean);
  expect(Number(stoppedAt)).toBeLessThan(6000 - AREA.height);

  const picture = await copyWith(bar);
  await app.toast('拼接失败');
  expect(picture.height).toBe(AREA.height);
});

test('a join that fails while the bar is still loading leaves the bar offering to go on', async () => {
  await showPage({ height: 6000, step: 600 });
  const panel = await openPanel();
  // The bar's page is the first to open once the run starts; it loads only after the failure.
  const hold = await app.holdNextPage();
  onTestFinished(hold.release);
  await panel.click('开始滚动');
  await desktop.moveTo(centre(AREA));
  await app.toast(NOTICE);
  await hold.release();
  await (await app.window(BAR)).find('继续滚动');
});

test('the windows go on answering while a long run stops', async () => {
  // A window whose page has a process of its own asks: the home window's page shares one with the
  // capture panels, where the scroll panel's own work at the stop comes first. Out of the way of
  // the run, at the monitor's edge, as far as the window manager lets it go.
  await app.invoke('create_window', { label: 'about_window' });
  const asking = await app.window('about_window');
  await asking.invoke('window.set_position', { x: 4000, y: 0 });
  await until('the window at the edge', async () => ((await asking.bounds())?.x ?? 0) > 1800);

  const area = { x: 0, y: 0, width: 1920, height: 1080 };
  await showPage({ height: 20_000, step: 540, area });
  await startRun(await openPanel(area));
  await desktop.moveTo(centre(area));
  // By then the live picture takes a while to encode, and it is encoded afresh at every step.
  await scrolledTo(540 * 18);

  // Whether the picture of the run was still there when another window had its answer.
  const answered: boolean[] = [];
  await asking.page.exposeFunction('answeredDuringStop', (ms: number) => {
    answered.push(existsSync(liveFile));
    console.info(`a round trip during the stop: ${Math.round(ms)} ms`);
  });
  await asking.page.evaluate(() => {
    let asked = 0;
    korvo.onEvent((event) => {
      if (event !== 'scroll_screenshot_click_stop' || asked) return;
      asked = performance.now();
      // This window may not read the store: the refusal is as much an answer.
      const answer = () => Reflect.get(window, 'answeredDuringStop')(performance.now() - asked);
      korvo.invoke('store.get', { key: 'forbidden' }).then(answer, answer);
    });
  });
  await asking.invoke('event.listen', { event: 'scroll_screenshot_click_stop', anyTarget: true });
  // In the middle of a step, which the stop waits for: one that has just ended leaves the stop
  // too little to do for the answer to come first.
  await app.logged('开始执行截图', app.timesLogged('开始执行截图') + 1);
  await desktop.press('Escape');
  await ended();
  await until('the picture to go', async () => !existsSync(liveFile));
  expect(answered).toEqual([true]);
  await app.invoke('close_panel', { label: asking.label });
});

test('before scrolling, the region is copied as it looks now, and Escape calls off a start', async () => {
  const page = await showPage({ offset: 200 });
  expectSame(await copyWith(await openPanel()), page.crop({ ...AREA, x: 0, y: 200 }));

  const starts = () => app.timesLogged('start_scroll_screenshot_event:');
  const before = starts();
  let panel = await openPanel();
  await panel.find('开始滚动');
  // Both at once: no load on the machine can let the start delay pass between them.
  await panel.page.evaluate(() => {
    document.querySelector<HTMLElement>('#operation-btn button')?.click();
    window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' }));
  });
  await ended();

  // A timer left over from the first start would fire before this one's.
  panel = await openPanel();
  await startRun(panel);
  expect(starts()).toBe(before + 1);
});

test('a panel closed from outside forgets its region, and a start on its way', async () => {
  await showPage();
  const panel = await openPanel();
  await panel.click('开始滚动');
  await app.invoke('close_panel', { label: PANEL });
  await panel.gone();
  // What it still drew would be the first thing that it showed next time.
  await expect.poll(() => panel.has({ css: '#scroll-screenshot-container' })).toBe(false);
});

test('beside a taller monitor, the toolbar and the bar stay on the screen', async () => {
  const setFirstMonitorHeight = async (height: number) => {
    await desktop.run('xrandr', '--delmonitor', 'M0');
    await desktop.run('xrandr', '--setmonitor', '*M0', `1920/508x${height}/286+0+0`, 'screen');
  };
  await setFirstMonitorHeight(590);
  onTestFinished(() => setFirstMonitorHeight(1080));

  const panel = await openPanel();
  await panel.find('开始滚动');
  expect(await panel.page.$eval('#operation-btn', (bar) => bar.getBoundingClientRect().y)).toBe(46);
  expect(await (await startRun(panel)).shown()).toMatchObject({ x: 460, y: 46 });
});

test('a run that cannot get hold of the wheel says so, and leaves it working', async () => {
  await showPage();
  onTestFinished(await desktop.screen.grabButton(TILT_RIGHT));
  await (await openPanel()).click('开始滚动');
  await app.toast('启动监听失败');
  await ended();
  expect(existsSync(liveFile)).toBe(false);

  await desktop.moveTo(centre(AREA));
  await desktop.wheel('down', 3);
  await scrolledTo(360);
});
