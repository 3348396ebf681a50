import { type ChildProcess, execFile, spawn } from 'node:child_process';
import { once } from 'node:events';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { promisify } from 'node:util';
import type { Point, Rect } from './geometry';
import { Picture } from './picture';
import { end, readProcess } from './process';
import { own } from './resources';
import { Screen, type XWindow } from './screen';
import { PATIENCE_MS, until } from './until';

export interface DesktopOptions {
  /** Of one monitor. */
  size?: `${number}x${number}`;
  monitors?: number;
  scale?: number;
  /** The size of the screen, with room for monitors plugged in later: by default, theirs. */
  room?: `${number}x${number}`;
  dark?: boolean;
  /** True is picom as it comes; 'effects' adds shadows, fading and the dimming of inactive windows. */
  compositor?: boolean | Compositor;
  sound?: boolean;
  /** Off unless asked for: it covers the bottom right corner. */
  tray?: boolean;
}

export type Compositor = 'plain' | 'effects' | 'xcompmgr';

const BUTTONS = { left: 1, middle: 2, right: 3 };
const WHEEL_BUTTONS = { up: 4, down: 5 };
const DRAG_STEPS = 6;

const mouseMove = ({ x, y }: Point) => ['mousemove', Math.round(x), Math.round(y)];

export async function startDesktop(options: DesktopOptions = {}): Promise<Desktop> {
  const {
    size = '1920x1080',
    monitors = 1,
    scale = 1,
    room,
    dark,
    compositor = true,
    sound = true,
    tray,
  } = options;
  const switches = {
    '--dark': dark,
    '--no-sound': !sound,
    '--no-tray': !tray,
  };
  const child = spawn(
    'scripts/desktop',
    [
      ...['--size', size, '--monitors', `${monitors}`, '--scale', `${scale}`],
      ...['--compositor', compositor === true ? 'plain' : compositor || 'none'],
      ...(room ? ['--room', room] : []),
      ...Object.entries(switches).flatMap(([name, on]) => (on ? [name] : [])),
      // Reading our pipe ties the desktop's life to this process, however that ends.
      ...[
        process.execPath,
        '-e',
        'console.log(JSON.stringify(process.env)); process.stdin.resume()',
      ],
    ],
    { stdio: ['pipe', 'pipe', 'inherit'] },
  );
  for await (const line of createInterface(child.stdout)) {
    const env = JSON.parse(line);
    return own(new Desktop(child, env, await Screen.connect(env), compositor !== false));
  }
  throw new Error('The virtual desktop did not start');
}

/** A running `scripts/desktop`, and the keyboard, pointer and other programs of its user. */
export class Desktop {
  private pictures = 0;

  constructor(
    private readonly child: ChildProcess,
    readonly env: NodeJS.ProcessEnv & { HOME: string; KORVO_DESKTOP: string },
    readonly screen: Screen,
    readonly composited: boolean,
  ) {}

  /** The parent of the desktop's services. */
  get pid() {
    return this.child.pid;
  }

  /**
   * Freezes the compositor, as a machine too busy to give it a turn would: the screen goes on
   * showing what it showed, whatever windows do meanwhile. Returns what lets it go on.
   */
  holdCompositor(): () => void {
    const folder = `KORVO_DESKTOP_SERVICE=${this.env.KORVO_DESKTOP}`;
    const [compositor] = readdirSync('/proc')
      .map(Number)
      .filter((pid) => readProcess(pid, 'comm') === 'picom\n')
      .filter((pid) => readProcess(pid, 'environ').split('\0').includes(folder));
    if (!compositor) throw new Error('This desktop has no compositor');
    process.kill(compositor, 'SIGSTOP');
    return () => process.kill(compositor, 'SIGCONT');
  }

  /** A path in the throw-away home folder. */
  path(...parts: string[]): string {
    return join(this.env.HOME, ...parts);
  }

  /** Runs a program to its end and returns its output; throws if it fails. */
  async run(program: string, ...args: (string | number)[]): Promise<Buffer> {
    const options = {
      env: this.env,
      encoding: 'buffer',
      maxBuffer: 2 ** 30,
      timeout: PATIENCE_MS,
    } as const;
    return (await promisify(execFile)(program, args.map(String), options)).stdout;
  }

  /**
   * Starts a program that runs until the test (or the file) ends. A `feh` under a capture panel
   * at times lives on after the SIGTERM of its stop, which then goes on with a SIGKILL.
   */
  start(program: string, ...args: (string | number)[]) {
    const child = spawn(program, args.map(String), { env: this.env, stdio: 'ignore' });
    return own({ child, stop: () => end(child, 'SIGTERM', PATIENCE_MS / 10) });
  }

  /**
   * Plugs in a monitor, or with `bounds` undefined unplugs it. Monitors fill the screen of a desktop
   * as it comes; one started with `room` has some left for them.
   */
  async plugMonitor(name: string, bounds: Rect | undefined) {
    if (!bounds) return void (await this.run('xrandr', '--delmonitor', name));
    const { x, y, width, height } = bounds;
    await this.run('xrandr', '--setmonitor', name, `${width}/338x${height}/270+${x}+${y}`, 'none');
  }

  /** Keys as xdotool names them: "Return", "ctrl+c". */
  async press(...keys: string[]) {
    await this.run('xdotool', 'key', ...keys);
  }

  async type(text: string) {
    await this.run('xdotool', 'type', '--', text);
  }

  /** Holds a key down for as long as `action` takes. */
  async holding(key: string, action: () => Promise<unknown>) {
    await this.run('xdotool', 'keydown', key);
    await action().finally(() => this.run('xdotool', 'keyup', key));
  }

  // Each run of xdotool is a client of its own, and the X server may take the requests of the next
  // before the last of one that has already exited: a move is awaited, and a press goes in the
  // same run as the move before it.
  async moveTo(point: Point) {
    await this.run('xdotool', ...mouseMove(point));
    const { x, y, width, height } = this.screen.bounds;
    const clamp = (value: number, low: number, size: number) =>
      Math.min(Math.max(Math.round(value), low), low + size - 1);
    const wanted = { x: clamp(point.x, x, width), y: clamp(point.y, y, height) };
    await until('the pointer to arrive', async () => {
      const at = await this.screen.pointer();
      return at.x === wanted.x && at.y === wanted.y;
    });
  }

  async click(point: Point, { button = 'left' as keyof typeof BUTTONS, count = 1 } = {}) {
    const press = ['click', '--repeat', count, '--delay', 40, BUTTONS[button]];
    await this.run('xdotool', ...mouseMove(point), ...press);
  }

  /**
   * `whileHeld` runs at the end point, before the button is released. A window that the window
   * manager moves follows the pointer from where it is when the move begins, which on a busy
   * machine can be well after the press: given `hasBegun`, the pointer creeps towards `to`, as a
   * hand waits for the window to come along, until that says that the drag has taken hold.
   */
  async drag(
    from: Point,
    to: Point,
    whileHeld?: () => Promise<unknown>,
    hasBegun?: () => Promise<boolean>,
  ) {
    await this.run('xdotool', ...mouseMove(from), 'mousedown', BUTTONS.left);
    try {
      if (hasBegun) {
        const length = Math.hypot(to.x - from.x, to.y - from.y);
        let crept = 0;
        await until('the drag to take hold', async () => {
          crept = Math.min(crept + 1, length / 2);
          const part = crept / length;
          await this.moveTo({
            x: from.x + (to.x - from.x) * part,
            y: from.y + (to.y - from.y) * part,
          });
          return hasBegun();
        });
      }
      for (let step = 1; step <= DRAG_STEPS; step++) {
        const part = step / DRAG_STEPS;
        await this.moveTo({
          x: from.x + (to.x - from.x) * part,
          y: from.y + (to.y - from.y) * part,
        });
      }
      await whileHeld?.();
    } finally {
      await this.run('xdotool', ...mouseMove(to), 'mouseup', BUTTONS.left);
    }
  }

  /** Turns the wheel where the pointer is. */
  async wheel(direction: keyof typeof WHEEL_BUTTONS, steps = 1) {
    await this.run('xdotool', 'click', '--repeat', steps, '--delay', 40, WHEEL_BUTTONS[direction]);
  }

  /** Waits for a window, such as a native dialog, whose title contains `title`. */
  windowTitled(title: string): Promise<XWindow> {
    return until(`a window titled "${title}"`, async () =>
      (await this.screen.windows()).find((window) => window.title.includes(title)),
    );
  }

  /** Tiles the desktop's background with the picture, and waits until the top left corner shows it. */
  async paint(picture: Picture) {
    await this.run('feh', '--no-fehbg', '--no-xinerama', '--bg-tile', this.keep(picture));
    const corner = { x: 0, y: 0 };
    await until('the new background', async () => {
      const covered = (await this.screen.windows()).some(
        ({ bounds }) => bounds.x <= 0 && bounds.y <= 0,
      );
      return covered || `${await this.screen.colourAt(corner)}` === `${picture.colourAt(corner)}`;
    });
  }

  /** Another program's frameless window, showing exactly the picture. */
  async showPicture(picture: Picture, { x, y }: Point, title = `picture ${this.pictures}`) {
    const geometry = `${picture.width}x${picture.height}+${x}+${y}`;
    const viewer = this.start(
      'feh',
      '--borderless',
      '--geometry',
      geometry,
      '--title',
      title,
      this.keep(picture),
    );
    const window = await this.windowTitled(title);
    await until(
      `"${title}" to be painted`,
      async () => (await this.screen.capture(window.bounds)).differences(picture) === 0,
    );
    return { ...window, close: viewer.stop };
  }

  /** What another process gets when it pastes this type; null if the clipboard offers none. */
  async clipboard(type: string): Promise<Buffer | null> {
    const paste = (target: string) =>
      this.run('xclip', '-selection', 'clipboard', '-out', '-target', target);
    const offered = await paste('TARGETS').then(String, () => '');
    return offered.split('\n').includes(type) ? paste(type) : null;
  }

  async clipboardText(): Promise<string | null> {
    return (await this.clipboard('UTF8_STRING'))?.toString() ?? null;
  }

  async clipboardImage(): Promise<Picture | null> {
    const png = await this.clipboard('image/png');
    return png && Picture.decode(png);
  }

  /** Also the way to clear the clipboard before waiting for a new picture on it. */
  async setClipboardText(text: string) {
    const xclip = spawn('xclip', ['-selection', 'clipboard'], {
      env: this.env,
      stdio: ['pipe', 'ignore', 'ignore'],
    });
    xclip.stdin.end(text);
    await once(xclip, 'exit');
    await until(
      'the clipboard to take the text',
      async () => (await this.clipboardText()) === text,
    );
  }

  /** The addresses and paths handed to xdg-open so far. */
  opened(): string[] {
    const list = join(this.env.KORVO_DESKTOP, 'opened');
    return existsSync(list) ? readFileSync(list, 'utf8').trimEnd().split('\n') : [];
  }

  async keepEvidence(prefix: string) {
    (await this.screen.capture()).write(`${prefix}-screen.png`);
  }

  async stop() {
    this.screen.disconnect();
    await end(this.child);
  }

  private keep(picture: Picture): string {
    return picture.write(join(this.env.KORVO_DESKTOP, `picture-${this.pictures++}.png`));
  }
}
