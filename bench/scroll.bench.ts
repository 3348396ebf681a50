import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, mkdtempSync, openSync, readFileSync, readSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { promisify } from 'node:util';
import { expect, onTestFinished, test } from 'vitest';
import {
  type AppWindow,
  centre,
  launch,
  type Rect,
  startDesktop,
  until,
} from '../tests/e2e/harness';
import type { Shell } from '../tests/e2e/harness/pages';
import { allocatedMbByKind, median, memoryMbByKind, report, timed } from './runner';

declare const korvo: Shell;

type Figures = Record<'early' | 'late' | 'encode' | 'save' | 'rows' | 'peakOverRaw', number>;

test('stitching 1920x1080 frames into 50,000 rows', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'korvo-bench-'));
  onTestFinished(() => rmSync(folder, { recursive: true }));
  const { stdout } = await promisify(execFile)('build/stitcher-bench', [join(folder, 'long.png')], {
    maxBuffer: 2 ** 26,
  });
  // The stitcher's log comes first.
  const figures: Figures = JSON.parse(stdout.slice(stdout.lastIndexOf('{')));

  expect(figures.rows).toBeGreaterThanOrEqual(50_000);
  report('scroll step at 2,000 rows', figures.early, 'ms');
  report('scroll step at 20,000 rows, against 2,000', figures.late / figures.early, 'x', 1.5);
  report(
    'matching a frame, against a default PNG encode of it',
    figures.early / figures.encode,
    'x',
    3,
  );
  report('saving 50,000 rows', figures.save, 'ms');
  report('peak memory, against the raw picture', figures.peakOverRaw, 'x', 1.5);
});

/** Another program's window of 12-pixel rows of text, scrolled a few hundred rows a notch. */
const PAGE: Rect = { x: 100, y: 100, width: 1000, height: 700 };
const ROW_HEIGHT = 12;
const NOTCH = 348;
const SAMPLE_MS = 1000;

/** Width and height from the header, without decoding the pixels. */
function pngSize(file: string) {
  const header = Buffer.alloc(24);
  readSync(openSync(file, 'r'), header, 0, 24, 0);
  return { width: header.readUInt32BE(16), height: header.readUInt32BE(20) };
}

/** Another window asks the back end something every 10 ms, and keeps the time of each answer. */
async function keepAsking(asking: AppWindow) {
  await asking.page.evaluate(() => {
    const trips: number[] = [];
    Reflect.set(window, 'trips', trips);
    const ask = () => {
      const asked = performance.now();
      // This window may not read the store: the refusal is as much an answer.
      const answer = () => {
        trips.push(performance.now() - asked);
        setTimeout(ask, 10);
      };
      korvo.invoke('store.get', { key: 'forbidden' }).then(answer, answer);
    };
    ask();
  });
  return async () => {
    const trips = await asking.page.evaluate(() =>
      (Reflect.get(window, 'trips') as number[]).splice(0),
    );
    const sorted = trips.sort((a, b) => a - b);
    return {
      typical: median(sorted),
      worst: sorted[Math.floor(0.99 * sorted.length)] ?? 0,
      longest: sorted.at(-1) ?? 0,
    };
  };
}

type ByKind = Map<string, { count: number; mb: number }>;

/** The tree's memory by kind of process at one moment, in both measures. */
function snapshot(pid: number | undefined) {
  const sum = (kinds: ByKind) => [...kinds.values()].reduce((mb, kind) => mb + kind.mb, 0);
  const pss = memoryMbByKind(pid);
  const allocated = allocatedMbByKind(pid);
  return { pss, allocated, pssMb: sum(pss), allocatedMb: sum(allocated) };
}
type Snapshot = ReturnType<typeof snapshot>;

function reportSnapshot(
  what: string,
  { pss, allocated, pssMb, allocatedMb }: Snapshot,
  measures = { pss: true, allocated: true },
) {
  const reportKinds = (kinds: ByKind) => {
    for (const [kind, { count, mb }] of kinds) report(`    ${count} ${kind}`, mb, 'MB');
  };
  if (measures.pss) {
    report(`  ${what}`, pssMb, 'MB');
    reportKinds(pss);
  }
  if (measures.allocated) {
    report(`  ${what} without the libraries`, allocatedMb, 'MB');
    reportKinds(allocated);
  }
}

const digest = (bytes: Buffer) => createHash('sha256').update(bytes).digest('hex').slice(0, 16);

test.each([5_000, 50_000])(
  'a whole program tree scrolling %i rows costs its picture once',
  async (rows) => {
    const desktop = await startDesktop({ size: '1920x1200', sound: false });
    const folder = desktop.path('saved');
    mkdirSync(folder);
    const saved = join(folder, 'long.png');
    const app = await launch(desktop, {
      args: ['--autostart'],
      store: { copy_auto_save: true, manual_save: false, manual_save_path: folder },
    });
    const { pid } = app.process;
    await app.invoke('create_window', { label: 'about_window' });
    const asking = await app.window('about_window');
    await asking.invoke('window.set_position', { x: 1450, y: 850 });
    const answers = await keepAsking(asking);
    await sleep(20_000);
    const idle = snapshot(pid);
    const idleAnswers = await answers();

    const end = rows * ROW_HEIGHT - PAGE.height;
    const place = [PAGE.x, PAGE.y, PAGE.width, PAGE.height];
    desktop.start('build/scrolling-page', '-', ...place, rows * ROW_HEIGHT, NOTCH, 0, 0, 'tall');
    await desktop.windowTitled('scrolling page at 0.');

    // The peak of each measure, with what each kind of process held at that moment.
    let peak = idle;
    let peakAllocated = idle;
    const sampler = setInterval(() => {
      const now = snapshot(pid);
      if (now.pssMb > peak.pssMb) peak = now;
      if (now.allocatedMb > peakAllocated.allocatedMb) peakAllocated = now;
    }, SAMPLE_MS);
    onTestFinished(() => clearInterval(sampler));

    await app.invoke('open_scroll_screenshot_event', {
      ...{ x: PAGE.x, y: PAGE.y, boundsWidth: PAGE.width, boundsHeight: PAGE.height },
      monitorIds: 'all',
    });
    await (await app.window('scroll_screenshot_panel_all')).click('开始滚动');
    await app.window('scroll_renderbar_panel');
    await desktop.moveTo(centre(PAGE));
    const started = performance.now();
    const title = `scrolling page at ${end}.`;
    await until(
      'the end of the page',
      async () => (await desktop.screen.windows()).some((window) => window.title === title),
      { timeout: rows * 60, interval: SAMPLE_MS },
    );
    const scrolling = performance.now() - started;
    const runAnswers = await answers();
    // The last step is still on its way.
    await sleep(2 * SAMPLE_MS);
    const atEnd = snapshot(pid);

    const deliver = (actionType: string, filePath: string) =>
      timed(() =>
        app.invoke('save_scroll_screenshot', {
          ...{ monitorId: '', actionType, filePath },
          autoSavePath: app.path('Screenshots', `gallery-${actionType}.png`),
        }),
      );
    const saving = await deliver('saveAs', saved);
    const copying = await deliver('copy', '');
    const copied = await until('the picture on the clipboard', () =>
      desktop.clipboard('image/png'),
    );
    await app.invoke('hide_scroll_screenshot_panel');
    await until('the run to end', async () => (await app.visibleWindows('scroll_')).length === 0);
    clearInterval(sampler);

    const { width, height } = pngSize(saved);
    const pixelsMb = (4 * width * height) / 2 ** 20;
    const savedBytes = readFileSync(saved);
    expect(digest(copied)).toBe(digest(savedBytes));
    console.log(
      `${rows} rows: ${width}x${height}, ${savedBytes.length} bytes, ${digest(savedBytes)}`,
    );
    report(`  a scroll step, of ${height} rows`, (scrolling * NOTCH) / height, 'ms');
    reportSnapshot('idle before the run', idle);
    report("  the picture's pixels", pixelsMb, 'MB');
    reportSnapshot('at the end of scrolling', atEnd);
    reportSnapshot('peak', peak, { pss: true, allocated: false });
    reportSnapshot('peak', peakAllocated, { pss: false, allocated: true });
    report("  another window's answer while idle, 99th percentile", idleAnswers.worst, 'ms');
    report("  another window's answer while idle, longest", idleAnswers.longest, 'ms');
    report("  another window's answer while scrolling, median", runAnswers.typical, 'ms');
    report("  another window's answer while scrolling, 99th percentile", runAnswers.worst, 'ms');
    report("  another window's answer while scrolling, longest", runAnswers.longest, 'ms');
    report('  save as, with the gallery copy', saving, 'ms');
    report('  copy, with the gallery copy', copying, 'ms');
    report(
      `peak over idle at ${rows} rows, against the pixels`,
      (peak.pssMb - idle.pssMb) / pixelsMb,
      'x',
      1.3,
    );
    report(
      `the same without the libraries`,
      (peakAllocated.allocatedMb - idle.allocatedMb) / pixelsMb,
      'x',
    );
  },
);
