import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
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
import { medianTime, memoryMb, report, timed } from './runner';

const RUNS = 11;
/** Between two captures, as with a user: what the last one left to do in the background is done. */
const PAUSE_MS = 1200;
const PAPER: Colour = [240, 240, 240];
const BITMAP: Colour = [0, 90, 200];
const MARKER: Colour = [0, 255, 0];
const SELECTION = { from: { x: 200, y: 200 }, to: { x: 1200, y: 900 } };
const FAST = { interval: 1 };

execFileSync('scripts/build', ['--target', 'korvo-bare-view'], { stdio: 'inherit' });

/** Lines of print on paper, so that encoding costs what it does on a real desktop. */
const printedPage = () =>
  Picture.draw(1920, 1080, (x, y) => {
    const grain = Math.imul(x * 7919 + y * 104729, 2654435761) >>> 24;
    const isInk = y % 24 > 11 && x % 64 < 56 && grain < 80;
    return isInk ? [grain * 2, grain * 2, grain * 2] : PAPER;
  });

/** A screen with a bare application on it: an attached debugger would cost time and memory. */
class Stage {
  /** On paper, in the last rows to be drawn, and outside every selection and window. */
  private readonly probe: Point;

  private constructor(readonly desktop: Desktop) {
    const { width, height } = desktop.screen.bounds;
    this.probe = { x: width - 50, y: height - 20 };
  }

  static async set(size: `${number}x${number}`) {
    const desktop = await startDesktop({ size, sound: false });
    await desktop.paint(printedPage());
    // What lies under the pointer is not dimmed; without a window that would be the whole monitor.
    await desktop.showPicture(Picture.solid(300, 200, PAPER), { x: 100, y: 100 });
    return new Stage(desktop);
  }

  async floor(): Promise<number> {
    const { width, height } = this.desktop.screen.bounds;
    const file = Picture.solid(width, height, BITMAP).write(this.desktop.path('bitmap.png'));
    const view = spawn('build/korvo-bare-view', [file], {
      env: this.desktop.env,
      stdio: ['pipe', 'pipe', 'ignore'],
    });
    await once(view.stdout, 'data');
    const time = await medianTime(RUNS, async () => {
      const time = await timed(async () => {
        view.stdin.write('s');
        await this.shows('the bitmap', ([red]) => red === BITMAP[0]);
      });
      view.stdin.write('h');
      await sleep(PAUSE_MS);
      return time;
    });
    view.stdin.end();
    await once(view, 'exit');
    return time;
  }

  async startApplication() {
    const data = this.desktop.path('.local/share', IDENTIFIER);
    mkdirSync(data, { recursive: true });
    writeFileSync(`${data}/store.json`, JSON.stringify({ copy_auto_save: true }));
    const { pid } = this.desktop.start(EXECUTABLE, '--autostart').child;
    const log = () => readFileSync(`${data}/logs/KorvoAI截图.log`, 'utf8');
    await until('the panel', () => log().includes('页面已就绪: screenshot_panel_all'));
    await sleep(5000);
    return pid;
  }

  /**
   * From the shortcut to the frozen, dimmed desktop. A marker is taken away as soon as the panel is
   * mapped, so that its dimmed colour can only come from the frozen picture.
   */
  async freeze(): Promise<number> {
    const { desktop, probe } = this;
    const marker = await desktop.showPicture(Picture.solid(16, 16, MARKER), probe);
    await desktop.moveTo(SELECTION.from);
    return timed(async () => {
      await desktop.screen.tap('alt', 'z');
      await until('the panel', () => this.isOpen('screenshot_panel'), FAST);
      await marker.close();
      await this.shows(
        'the dimmed marker',
        ([red, green]) => red === 0 && green > 0 && green < 220,
      );
    });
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
    await sleep(PAUSE_MS);
  }

  private async isOpen(label: string) {
    return (await this.desktop.screen.windows()).some(({ role }) => role.startsWith(label));
  }

  private shows(what: string, holds: (colour: Colour) => boolean) {
    return until(what, async () => holds(await this.desktop.screen.colourAt(this.probe)), FAST);
  }
}

let floorAt1080 = Number.NaN;

test.for(['1920x1080', '3840x2160'] as const)('speed at %s', async (size) => {
  const stage = await Stage.set(size);
  const floor = await stage.floor();
  if (size === '1920x1080') floorAt1080 = floor;
  report(`${size}: a bare web view shows a bitmap (the floor)`, floor, 'ms');

  await stage.startApplication();
  const freeze = await medianTime(RUNS, async () => {
    const time = await stage.freeze();
    await stage.cancel();
    await stage.rest();
    return time;
  });
  report(`${size}: shortcut to the dimmed desktop`, freeze, 'ms');
  report(`${size}: the same, over the floor`, freeze / floor, 'x', 2);

  const copy = await medianTime(RUNS, async () => {
    await stage.freeze();
    const time = await stage.copy();
    await sleep(PAUSE_MS);
    await stage.rest();
    return time;
  });
  report(`${size}: Enter to 1000x700 on the clipboard`, copy, 'ms');
  report(`${size}: the same, over the floor at 1920x1080`, copy / floorAt1080, 'x', 2);
});

test('memory over many captures', async () => {
  const stage = await Stage.set('1920x1080');
  const pid = await stage.startApplication();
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
