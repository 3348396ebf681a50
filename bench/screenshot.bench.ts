import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { test } from 'vitest';
import {
  type Colour,
  type Desktop,
  EXECUTABLE,
  IDENTIFIER,
  Picture,
  type Point,
  startDesktop,
  until,
} from '../tests/e2e/harness';
import { median, memoryMb, report, timed } from './runner';

const RUNS = 11;
/** Between two captures, as with a user: what the last one left to do in the background is done. */
const PAUSE_MS = 1200;
/** The panel's dimming lets this much of the desktop through. */
const DIMMED = 0.7;
/** Two shades of paper, one after the other, so that only a fresh capture can show the right one. */
const PAPERS = [255, 232];
/** A mark on the page, taken away once the capture is done, so that its dimmed colour shows the frozen desktop. */
const MARK_SIZE = 24;
const SELECTION = { from: { x: 200, y: 200 }, to: { x: 1200, y: 900 } };
const FAST = { interval: 1 };
/** Several frames of the compositor. */
const LASTING_MS = 60;
const PANEL_READY = '页面已就绪: screenshot_panel_all';
/** The stock configuration, as a user has it, and the project's, as the tests have it. */
const WINDOW_MANAGERS = ['stock', 'project'] as const;
type WindowManager = (typeof WINDOW_MANAGERS)[number];

execFileSync('scripts/build', ['--target', 'korvo-bare-view', 'korvo-x-server-floor'], {
  stdio: 'inherit',
});

/** Lines of print with white margins, so that encoding costs what it does on a real desktop. */
const textPage = (width: number, height: number, paper: number) =>
  Picture.draw(width, height, (x, y) => {
    const grain = Math.imul(x * 7919 + y * 104729, 2654435761) >>> 24;
    const isText = x > width * 0.15 && x < width * 0.85 && y % 24 > 11 && x % 64 < 56;
    return isText && grain < 80 ? [grain * 2, grain * 2, grain * 2] : [paper, paper, paper];
  });

const dim = (paper: number) => Math.round(paper * DIMMED);

/**
 * A desktop as a user has it: another program's text page covers it, and the pointer rests on a
 * small window of another program. The application is measured from outside, bare: an attached
 * debugger would cost time and memory.
 */
class Stage {
  /** In a white margin of the page, far from the pointer. */
  private readonly probe: Point;
  private readonly pages: string[];
  /** What closes the windows of the last repaint. */
  private shown: (() => Promise<void>)[] = [];
  private runs = 0;
  private managers = 0;
  private mark?: () => Promise<void>;
  private panel?: number;

  private constructor(readonly desktop: Desktop) {
    const { width, height } = desktop.screen.bounds;
    this.probe = { x: width - 40, y: height - 40 };
    this.pages = PAPERS.map((paper, index) =>
      textPage(width, height, paper).write(desktop.path(`page-${index}.png`)),
    );
  }

  static async set(size: `${number}x${number}`) {
    return new Stage(await startDesktop({ size, sound: false }));
  }

  /** Replaces the window manager; the project's is the one that the desktop starts with. */
  async manageWith(manager: WindowManager) {
    const started = this.desktop.path(`managed-${this.managers++}`);
    const config = manager === 'stock' ? [] : ['--config-file', 'scripts/desktop.d/openbox.xml'];
    this.desktop.start('openbox', '--replace', ...config, '--startup', `touch ${started}`);
    await until('the window manager', () => existsSync(started));
  }

  /** The next page, freshly painted, with the small window on top of it. */
  async repaint() {
    const { width, height } = this.desktop.screen.bounds;
    const index = this.runs++ % PAPERS.length;
    const paper = PAPERS[index];
    const geometry = `${width}x${height}+0+0`;
    const page = this.desktop.start(
      'feh',
      '--borderless',
      '--geometry',
      geometry,
      this.pages[index],
    );
    await this.shows('the page', ([red]) => red === paper);
    const small = await this.desktop.showPicture(Picture.solid(300, 200, [paper, 0, 0]), {
      x: 100,
      y: 100,
    });
    const { x, y } = this.probe;
    const mark = await this.desktop.showPicture(
      Picture.solid(MARK_SIZE, MARK_SIZE, [0, paper, 0]),
      {
        x: x - MARK_SIZE / 2,
        y: y - MARK_SIZE / 2,
      },
    );
    await this.desktop.moveTo(SELECTION.from);
    for (const close of this.shown) await close();
    this.shown = [page.stop, small.close, mark.close];
    this.mark = mark.close;
    return paper;
  }

  /** The same engine showing a ready-made, dimmed picture on the same shortcut. */
  floor(): Promise<number[]> {
    const { width, height } = this.desktop.screen.bounds;
    const bitmap = textPage(width, height, dim(PAPERS[0])).write(this.desktop.path('bitmap.png'));
    return this.timesOfProgram(
      ['build/korvo-bare-view', bitmap],
      () =>
        ([red]) =>
          red === dim(PAPERS[0]),
    );
  }

  /**
   * What the X server itself can do on the same shortcut: copy the screen, halve each pixel and map
   * that over it. The mark under the probe is in that copy, so its halved colour is a fresh one.
   */
  xServerFloor(): Promise<number[]> {
    return this.timesOfProgram(
      ['build/korvo-x-server-floor'],
      (paper) =>
        ([red, green]) =>
          red < 10 && Math.abs(green - (paper >> 1)) <= 1,
    );
  }

  /**
   * A program that shows `shown(paper)` at the probe on the shortcut, says when it is ready with a
   * line, and hides again at each byte on its input.
   */
  private async timesOfProgram(
    [program, ...args]: string[],
    shown: (paper: number) => (colour: Colour) => boolean,
  ): Promise<number[]> {
    const view = spawn(program, args, {
      env: this.desktop.env,
      stdio: ['pipe', 'pipe', 'ignore'],
    });
    await once(view.stdout, 'data');
    const times = await timesOf(async () => {
      const paper = await this.repaint();
      const start = performance.now();
      await this.desktop.screen.tap('alt', 'z');
      const time = (await this.lastsFrom(program, shown(paper))) - start;
      view.stdin.write('h');
      await this.pause();
      return time;
    });
    view.stdin.end();
    await once(view, 'exit');
    return times;
  }

  /** Under the window manager of the moment, which manages its windows from their first map. */
  async startApplication() {
    const data = this.desktop.path('.local/share', IDENTIFIER);
    mkdirSync(data, { recursive: true });
    writeFileSync(`${data}/store.json`, JSON.stringify({ copy_auto_save: true }));
    // The log of an earlier start would already hold the line.
    const logFile = `${data}/logs/KorvoAI截图.log`;
    rmSync(logFile, { force: true });
    this.panel = undefined;
    const application = this.desktop.start(EXECUTABLE, '--autostart');
    await until(
      'the panel',
      () => existsSync(logFile) && readFileSync(logFile, 'utf8').includes(PANEL_READY),
    );
    await sleep(5000);
    return application;
  }

  /**
   * From the shortcut to the frozen, dimmed desktop, as the pixels of the screen show it. The panel
   * dims whatever lies under it before its picture is painted, so the mark under the probe is taken
   * away as soon as the panel is mapped: its dimmed colour can then only come from the capture.
   */
  async freeze(): Promise<number> {
    const paper = await this.repaint();
    const start = performance.now();
    await this.desktop.screen.tap('alt', 'z');
    await until('the panel', () => this.isPanelMapped(), FAST);
    await this.mark?.();
    const frozen = ([red, green]: Colour) => red < 10 && Math.abs(green - dim(paper)) <= 2;
    return (await this.lastsFrom('the dimmed mark', frozen)) - start;
  }

  private async isPanelMapped() {
    if (this.panel !== undefined) return this.desktop.screen.isViewable(this.panel);
    const windows = await this.desktop.screen.windows();
    this.panel = windows.find(({ role }) => role.startsWith('screenshot_panel'))?.id;
    return this.panel !== undefined;
  }

  async cancel() {
    await until('the panel to close', async () => {
      await this.desktop.screen.tap('Escape');
      await sleep(100);
      return !(await this.isOpen('screenshot_panel'));
    });
  }

  /** From Enter to the picture in another process. */
  async copy(): Promise<number> {
    await this.desktop.setClipboardText('empty');
    await this.desktop.drag(SELECTION.from, SELECTION.to);
    await sleep(PAUSE_MS / 2);
    const paste = ['-selection', 'clipboard', '-out', '-target', 'image/png'];
    const isPng = (bytes: Buffer) => bytes.toString('latin1', 1, 4) === 'PNG';
    return timed(async () => {
      await this.desktop.screen.tap('Return');
      await until(
        'the picture',
        async () => isPng(await this.desktop.run('xclip', ...paste)),
        FAST,
      );
    });
  }

  async rest() {
    await until('the toast to go', async () => !(await this.isOpen('toast')));
    await this.pause();
  }

  /** A user's pause varies, and so does what is still going on when the next key comes. */
  private pause() {
    return sleep(800 + ((this.runs * 173) % 700));
  }

  private async isOpen(label: string) {
    return (await this.desktop.screen.windows()).some(({ role }) => role.startsWith(label));
  }

  private shows(what: string, holds: (colour: Colour) => boolean) {
    return until(what, async () => holds(await this.desktop.screen.colourAt(this.probe)), FAST);
  }

  /**
   * When the probe began to show what it has shown ever since, for longer than a compositor's
   * frames: the dimming over a mark that the compositor has not yet taken away lasts only one.
   */
  private lastsFrom(what: string, holds: (colour: Colour) => boolean): Promise<number> {
    let since: number | undefined;
    return until(
      what,
      async () => {
        const now = performance.now();
        if (!holds(await this.desktop.screen.colourAt(this.probe))) since = undefined;
        else since ??= now;
        return since !== undefined && now - since >= LASTING_MS && since;
      },
      FAST,
    );
  }
}

/** The times of RUNS runs, after one to warm up. */
async function timesOf(measure: () => Promise<number>): Promise<number[]> {
  await measure();
  const times = [];
  for (let run = 0; run < RUNS; run++) times.push(await measure());
  return times;
}

function reportTimes(name: string, times: number[], floor: number) {
  report(`${name}, median`, median(times), 'ms');
  report(`${name}, slowest`, Math.max(...times), 'ms');
  report('  median over the floor', median(times) / floor, 'x', 1.3);
  report('  slowest over the floor', Math.max(...times) / floor, 'x', 2);
}

test.for(['1920x1080', '3840x2160'] as const)('speed at %s', async (size) => {
  const stage = await Stage.set(size);
  // Each window manager from the start, as a user has it: it manages the panel as it was first
  // mapped, and the floor is taken under the same one.
  for (const manager of WINDOW_MANAGERS) {
    await stage.manageWith(manager);
    // Taken before and after the application's turn, so that a machine that grows busier or
    // quieter meanwhile weighs on both alike.
    const floorBefore = await stage.floor();
    const xServerBefore = await stage.xServerFloor();
    const application = await stage.startApplication();
    const times = await timesOf(async () => {
      const time = await stage.freeze();
      await stage.cancel();
      await stage.rest();
      return time;
    });
    // Last, so that no configuration starts with the pictures that it saves.
    const copy =
      manager === WINDOW_MANAGERS.at(-1)
        ? median(
            await timesOf(async () => {
              await stage.freeze();
              const time = await stage.copy();
              await sleep(PAUSE_MS);
              await stage.rest();
              return time;
            }),
          )
        : undefined;
    await application.stop();
    const floor = median([...floorBefore, ...(await stage.floor())]);
    const xServer = median([...xServerBefore, ...(await stage.xServerFloor())]);
    report(
      `${size}, ${manager} openbox: a bare web view shows a bitmap on the key (the floor)`,
      floor,
      'ms',
    );
    report(
      `${size}, ${manager} openbox: the X server maps a halved copy on the key`,
      xServer,
      'ms',
    );
    reportTimes(`${size}, ${manager} openbox: shortcut to the dimmed desktop`, times, floor);
    report('  median over the X server', median(times) / xServer, 'x', 2);
    if (copy !== undefined) {
      report(`${size}: Enter to 1000x700 on the clipboard`, copy, 'ms');
      report('  over the floor', copy / floor, 'x', 1);
    }
  }
});

test('memory over many captures', async () => {
  const stage = await Stage.set('1920x1080');
  const { pid } = (await stage.startApplication()).child;
  const after = async (captures: number) => {
    for (let round = 0; round < captures; round++) {
      await stage.freeze();
      await stage.copy();
      await sleep(300);
    }
    await stage.rest();
    await sleep(10_000);
    return memoryMb(pid);
  };
  const early = await after(10);
  const late = await after(90);
  report('memory after 10 captures', early, 'MB');
  report('memory after 100 captures', late, 'MB');
  report('the same, over that after 10', late / early, 'x', 1.1);
});
