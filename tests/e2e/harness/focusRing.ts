import type { Client } from 'x11';
import type { Desktop } from './desktop';
import type { Rect } from './geometry';
import { own } from './resources';
import { connectX } from './screen';

const FOCUS_CHANGE = 0x200000;
const WHILE_GRABBED = 3;
const FRAME_MS = 16;
export const FOCUSED = [53, 132, 228] as const;
export const UNFOCUSED = [160, 160, 160] as const;

const pixel = ([red, green, blue]: readonly number[]) => (red << 16) | (green << 8) | blue;

/**
 * Another program's window that draws itself as GTK does: in one colour while it has the focus and
 * in another while it has not, at its next frame. Like GTK, it counts another program's grab of the
 * keyboard as a loss of the focus.
 */
export class FocusRing {
  private focused = false;
  private frame: NodeJS.Timeout | undefined;

  constructor(
    private readonly client: Client,
    root: number,
    readonly title: string,
    { x, y, width, height }: Rect,
  ) {
    const id = client.AllocID();
    client.CreateWindow(id, root, x, y, width, height);
    client.ChangeWindowAttributes(id, {
      backgroundPixel: pixel(UNFOCUSED),
      eventMask: FOCUS_CHANGE,
    });
    // The name that the harness looks windows up by.
    client.InternAtom(false, '_NET_WM_NAME', (_, name) => {
      client.InternAtom(false, 'UTF8_STRING', (_, utf8) => {
        client.ChangeProperty(0, id, name, utf8, 8, title);
        return true;
      });
      return true;
    });
    client.on('event', ({ name, mode }) => {
      if ((name !== 'FocusIn' && name !== 'FocusOut') || mode === WHILE_GRABBED) return;
      this.focused = name === 'FocusIn';
      this.frame ??= setTimeout(() => {
        this.frame = undefined;
        client.ChangeWindowAttributes(id, {
          backgroundPixel: pixel(this.focused ? FOCUSED : UNFOCUSED),
        });
        client.ClearArea(id, 0, 0, 0, 0, 0);
      }, FRAME_MS);
    });
    client.MapWindow(id);
  }

  async stop() {
    clearTimeout(this.frame);
    this.client.terminate();
  }
}

export function openFocusRing(desktop: Desktop, title: string, bounds: Rect): Promise<FocusRing> {
  return new Promise((resolve, reject) =>
    connectX(desktop.env, (error, display) => {
      if (error) reject(error);
      else resolve(own(new FocusRing(display.client, display.screen[0].root, title, bounds)));
      return true;
    }),
  );
}
