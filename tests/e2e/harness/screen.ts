import { execFileSync } from 'node:child_process';
import x11, { type Callback, type Display, type FakeInput } from 'x11';
import type { Point, Rect } from './geometry';
import { type Colour, Picture } from './picture';

const Z_PIXMAP = 2;
const VIEWABLE = 2;
const KEY_PRESS = 2;
const KEY_RELEASE = 3;
const CLIENT_MESSAGE = 33;
const SUBSTRUCTURE_NOTIFY = 0x80000;
const SUBSTRUCTURE_REDIRECT = 0x100000;
const KEY_SYMBOLS = { alt: 0xffe9, z: 0x7a, Return: 0xff0d, Escape: 0xff1b };
const MODIFIER_MASKS = { shift: 1, ctrl: 4, alt: 8, super: 64 };

export interface XWindow {
  id: number;
  title: string;
  /** The label, for the application's own windows. */
  role: string;
  /** The content, without the window manager's frame. */
  bounds: Rect;
}

function ask<T>(request: (done: Callback<T>) => void): Promise<T> {
  return new Promise((resolve, reject) =>
    request((error, reply) => {
      if (error) reject(error);
      else resolve(reply);
      return true;
    }),
  );
}

/**
 * Connects to the desktop of `env` with the cookie of its own authority file, as its programs do;
 * the library would look only in this process's.
 */
export function connectX(env: NodeJS.ProcessEnv, done: Callback<Display>) {
  const display = `${env.DISPLAY}`;
  const entry = execFileSync('xauth', ['list', display], { env, encoding: 'utf8' });
  // "host/unix:N  MIT-MAGIC-COOKIE-1  hex"
  const [, name = '', hex = ''] = entry.trim().split(/\s+/);
  const auth = { name, data: Buffer.from(hex, 'hex').toString('latin1') };
  return x11.createClient({ display, auth }, done);
}

/** What the X server really shows, read over a connection of our own: fast enough to poll. */
export class Screen {
  readonly bounds: Rect;
  private readonly client;
  private readonly root;

  private constructor(private readonly display: Display) {
    const [{ root, pixel_width, pixel_height }] = display.screen;
    this.client = display.client;
    // The library shares one cache of atoms among its connections, but each server has its own.
    Object.assign(this.client, { atoms: {} });
    this.root = root;
    this.bounds = { x: 0, y: 0, width: pixel_width, height: pixel_height };
  }

  static async connect(env: NodeJS.ProcessEnv): Promise<Screen> {
    return new Screen(await ask<Display>((done) => connectX(env, done)));
  }

  disconnect() {
    this.client.terminate();
  }

  async capture({ x, y, width, height }: Rect = this.bounds): Promise<Picture> {
    const { data } = await ask<{ data: Buffer }>((done) =>
      this.client.GetImage(Z_PIXMAP, this.root, x, y, width, height, 0xffffffff, done),
    );
    // BGRX reversed is XRGB; one byte further on it is RGBX.
    const rgba = Buffer.concat([Buffer.from(data).swap32().subarray(1), Buffer.alloc(1)]);
    for (let alpha = 3; alpha < rgba.length; alpha += 4) rgba[alpha] = 255;
    return new Picture(width, height, rgba);
  }

  async colourAt({ x, y }: Point): Promise<Colour> {
    return (await this.capture({ x, y, width: 1, height: 1 })).colourAt({ x: 0, y: 0 });
  }

  /** The managed windows that are on screen, top-most first. */
  async windows(): Promise<XWindow[]> {
    const ids = await this.numbers(this.root, '_NET_CLIENT_LIST_STACKING');
    // A window may close while it is being described.
    const windows = await Promise.all(
      ids.reverse().map((id) => this.describe(id).catch(() => null)),
    );
    return windows.filter((window) => window !== null);
  }

  /** Every child of the root window, shown or not, bottom-most first. */
  async topLevelIds(): Promise<number[]> {
    return (await ask<{ children: number[] }>((done) => this.client.QueryTree(this.root, done)))
      .children;
  }

  /** The top-most native menu that is open; the window manager does not list those. */
  async popupMenu(): Promise<XWindow | undefined> {
    const children = await this.topLevelIds();
    // Qt gives a menu the normal type, unlike a tooltip; a managed window would be inside a frame.
    const normal = await this.atom('_NET_WM_WINDOW_TYPE_NORMAL');
    for (const id of children.reverse()) {
      const isMenu = (await this.numbers(id, '_NET_WM_WINDOW_TYPE'))[0] === normal;
      const menu = isMenu && (await this.describe(id));
      if (menu) return menu;
    }
  }

  /** Where the X server has the pointer now. */
  async pointer(): Promise<Point> {
    const { rootX, rootY } = await ask<{ rootX: number; rootY: number }>((done) =>
      this.client.QueryPointer(this.root, done),
    );
    return { x: rootX, y: rootY };
  }

  /** Whether a click would reach the window, which its shape decides as well as its place. */
  async isUnderPointer(id: number): Promise<boolean> {
    let window = this.root;
    while (window && window !== id)
      window = (await ask<{ child: number }>((done) => this.client.QueryPointer(window, done)))
        .child;
    return window === id;
  }

  /** The top-level windows on the screen of a kind, such as 'DND' for `_NET_WM_WINDOW_TYPE_DND`. */
  async shownOfKind(kind: string): Promise<number[]> {
    const wanted = await this.atom(`_NET_WM_WINDOW_TYPE_${kind}`);
    const shown: number[] = [];
    for (const id of await this.topLevelIds()) {
      const [type] = await this.numbers(id, '_NET_WM_WINDOW_TYPE').catch(() => []);
      if (type === wanted && (await this.isViewable(id).catch(() => false))) shown.push(id);
    }
    return shown;
  }

  /** One round trip, for a window found before, whether it is mapped or not. */
  async isViewable(id: number): Promise<boolean> {
    const { mapState } = await ask<{ mapState: number }>((done) =>
      this.client.GetWindowAttributes(id, done),
    );
    return mapState === VIEWABLE;
  }

  async focusedWindow(): Promise<XWindow | undefined> {
    const [id] = await this.numbers(this.root, '_NET_ACTIVE_WINDOW');
    return (await this.windows()).find((window) => window.id === id);
  }

  /** Asks the window manager to close the window, as a pager or `wmctrl -c` does. */
  async askToClose(id: number) {
    const event = Buffer.alloc(32);
    event.writeUInt8(CLIENT_MESSAGE, 0);
    event.writeUInt8(32, 1);
    event.writeUInt32LE(id, 4);
    event.writeUInt32LE(await this.atom('_NET_CLOSE_WINDOW'), 8);
    // Source indication 2: a pager, on behalf of the user.
    event.writeUInt32LE(2, 16);
    this.client.SendEvent(this.root, 0, SUBSTRUCTURE_REDIRECT | SUBSTRUCTURE_NOTIFY, event);
    await this.keymap();
  }

  /** Takes a combination for ourselves, as another program would. Returns how to release it. */
  async grabKey(modifiers: (keyof typeof MODIFIER_MASKS)[], letter: string) {
    const key = await this.keyCode(letter.charCodeAt(0));
    const mask = modifiers.reduce((sum, name) => sum | MODIFIER_MASKS[name], 0);
    // Neither request has a reply; a round trip after it shows that the server has served it.
    this.client.GrabKey(this.root, 0, mask, key, 1, 1);
    await this.keymap();
    return async () => {
      this.client.UngrabKey(this.root, key, mask);
      await this.keymap();
    };
  }

  /** Presses the keys in order and releases them, without the delay of starting xdotool. */
  async tap(...keys: (keyof typeof KEY_SYMBOLS)[]) {
    const input = await ask<FakeInput>((done) => this.client.require('xtest', done));
    const codes = await Promise.all(keys.map((key) => this.keyCode(KEY_SYMBOLS[key])));
    for (const code of codes) input.FakeInput(KEY_PRESS, code, 0, this.root, 0, 0);
    for (const code of codes.reverse()) input.FakeInput(KEY_RELEASE, code, 0, this.root, 0, 0);
  }

  private keymap() {
    const { min_keycode: first, max_keycode: last } = this.display;
    return ask<number[][]>((done) => this.client.GetKeyboardMapping(first, last - first, done));
  }

  private async keyCode(wanted: number): Promise<number> {
    const index = (await this.keymap()).findIndex(([symbol]) => symbol === wanted);
    return this.display.min_keycode + index;
  }

  /** Like `grabKey`, for a button of the mouse. */
  async grabButton(button: number) {
    this.client.GrabButton(this.root, 0, 0, 1, 1, 0, 0, button, 0);
    await this.windows();
    return async () => {
      this.client.UngrabButton(this.root, button, 0);
      await this.windows();
    };
  }

  private async describe(id: number): Promise<XWindow | null> {
    const [{ mapState }, { width, height }, { destX: x, destY: y }, title, role] =
      await Promise.all([
        ask<{ mapState: number }>((done) => this.client.GetWindowAttributes(id, done)),
        ask<{ width: number; height: number }>((done) => this.client.GetGeometry(id, done)),
        ask<{ destX: number; destY: number }>((done) =>
          this.client.TranslateCoordinates(id, this.root, 0, 0, done),
        ),
        this.property(id, '_NET_WM_NAME'),
        this.property(id, 'WM_WINDOW_ROLE'),
      ]);
    if (mapState !== VIEWABLE) return null;
    return { id, title: title.toString(), role: role.toString(), bounds: { x, y, width, height } };
  }

  private async numbers(window: number, name: string): Promise<number[]> {
    const data = await this.property(window, name);
    return Array.from({ length: data.length / 4 }, (_, i) => data.readUInt32LE(i * 4));
  }

  private atom(name: string): Promise<number> {
    return ask((done) => this.client.InternAtom(false, name, done));
  }

  private async property(window: number, name: string): Promise<Buffer> {
    const atom = await this.atom(name);
    return (
      await ask<{ data: Buffer }>((done) =>
        this.client.GetProperty(0, window, atom, 0, 0, 4096, done),
      )
    ).data;
  }
}
