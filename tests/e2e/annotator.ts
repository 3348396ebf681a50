import {
  type App,
  type AppWindow,
  type Colour,
  copiedBy,
  type Desktop,
  launch,
  Picture,
  type Point,
  type Rect,
  selectRegion,
  startDesktop,
  startScreenshot,
  until,
} from './harness';

export const RED: Colour = [0xf2, 0x2b, 0x24];
export const BLUE: Colour = [0x02, 0x7f, 0xff];

const TOOLS = ['矩形', '椭圆', '箭头', '画笔', '马赛克', '文字', '高亮', '序号'];

export const at = (x: number, y: number): Point => ({ x, y });

/** Light, so that every palette colour but white stands out, and too rough for any effect to pass unseen. */
const WALLPAPER = Picture.draw(97, 89, (x, y) => [
  170 + ((x * 37 + y * 11) % 80),
  170 + ((x * 13 + y * 53) % 80),
  170 + ((x + y) % 2) * 70,
]);

/** A user who annotates one region again and again. Points are page pixels from its corner. */
export class Annotator {
  panel!: AppWindow;

  private constructor(
    readonly desktop: Desktop,
    readonly app: App,
    private readonly scale: number,
    private readonly region: Rect,
    /** The region without annotations. */
    readonly original: Picture,
  ) {}

  static async start(scale = 1, region: Rect = { x: 100, y: 40, width: 800, height: 360 }) {
    const desktop = await startDesktop({ scale, sound: false });
    await desktop.paint(WALLPAPER);
    const original = await desktop.screen.capture(scaled(region, scale));
    const app = await launch(desktop, { args: ['--autostart'] });
    return new Annotator(desktop, app, scale, region, original);
  }

  /** Takes a new capture, selects the region and starts with that tool and options. */
  async begin(...buttons: string[]) {
    if (await this.panel?.isVisible()) await this.cancel();
    this.panel = await startScreenshot(this.app, this.desktop);
    await selectRegion(this.panel, this.desktop, scaled(this.region, this.scale));
    await this.choose(...buttons);
    await this.panel.find({ css: '.leafer-container canvas' });
  }

  /** Clicks buttons of the toolbar and of the option panel. */
  async choose(...buttons: string[]) {
    for (const button of buttons) {
      await this.panel.click(button);
      // Until then the last tool's panel shows the same options in other places.
      if (TOOLS.includes(button))
        await this.panel.find({ css: '.screenshots-button-checked', text: button });
    }
  }

  drag(from: Point, to: Point, whileHeld?: () => Promise<unknown>) {
    return this.desktop.drag(this.onScreen(from), this.onScreen(to), whileHeld);
  }

  click(point: Point, count = 1) {
    return this.desktop.click(this.onScreen(point), { count });
  }

  /** Types into the text box that has just opened. */
  async write(text: string) {
    await this.panel.find({ css: 'textarea:focus' });
    await this.desktop.type(text);
    await until('the typed text', () =>
      this.panel.page.$eval('textarea', (box, typed) => box.value === typed, text),
    );
  }

  /** The colour that the screen shows there now. */
  shownAt(point: Point): Promise<Colour> {
    return this.desktop.screen.colourAt(this.onScreen(point));
  }

  async copy(action = () => this.choose('复制')): Promise<Picture> {
    const picture = await copiedBy(this.desktop, action);
    await this.panel.gone();
    return picture;
  }

  /** The bounds, in page pixels, of what was changed inside `area`; null if nothing was. */
  changedIn(result: Picture, area: Rect = { ...this.region, x: 0, y: 0 }): Rect | null {
    const { x, y, width, height } = scaled(area, this.scale);
    let [left, top, right, bottom] = [Infinity, Infinity, -Infinity, -Infinity];
    for (let row = y; row < y + height; row++) {
      for (let column = x; column < x + width; column++) {
        const point = at(column, row);
        if (`${result.colourAt(point)}` === `${this.original.colourAt(point)}`) continue;
        [left, top] = [Math.min(left, column), Math.min(top, row)];
        [right, bottom] = [Math.max(right, column + 1), Math.max(bottom, row + 1)];
      }
    }
    if (left > right) return null;
    return scaled({ x: left, y: top, width: right - left, height: bottom - top }, 1 / this.scale);
  }

  onScreen({ x, y }: Point): Point {
    return at((this.region.x + x) * this.scale, (this.region.y + y) * this.scale);
  }

  private async cancel() {
    await this.choose('取消');
    await this.panel.gone();
  }
}

export function scaled({ x, y, width, height }: Rect, factor: number): Rect {
  return { x: x * factor, y: y * factor, width: width * factor, height: height * factor };
}
