import type { Client } from 'x11';
import type { Desktop } from './desktop';
import type { Rect } from './geometry';
import type { Picture } from './picture';
import { own } from './resources';
import { connectX } from './screen';
import { until } from './until';

const BUTTON_PRESS = 4;
const COLOURS = {
  red: 0xff0000,
  green: 0x00ff00,
  blue: 0x0000ff,
  yellow: 0xffff00,
  white: 0xffffff,
};
const VIDEO_ERROR = 24;

export type StageColour = keyof typeof COLOURS;

/** Something to record: another program's window that changes colour at once and counts clicks. */
export class Stage {
  clicks = 0;
  private readonly id: number;

  constructor(
    private readonly client: Client,
    root: number,
    { x, y, width, height }: Rect,
  ) {
    this.id = client.AllocID();
    client.CreateWindow(this.id, root, x, y, width, height);
    client.ChangeWindowAttributes(this.id, { overrideRedirect: 1, eventMask: BUTTON_PRESS });
    client.MapWindow(this.id);
    client.LowerWindow(this.id);
    client.on('event', ({ name }) => {
      if (name === 'ButtonPress') this.clicks++;
    });
  }

  show(colour: StageColour) {
    this.client.ChangeWindowAttributes(this.id, { backgroundPixel: COLOURS[colour] });
    this.client.ClearArea(this.id, 0, 0, 0, 0, 0);
  }

  async stop() {
    this.client.terminate();
  }
}

export function openStage(desktop: Desktop, bounds: Rect): Promise<Stage> {
  return new Promise((resolve, reject) =>
    connectX(desktop.env, (error, display) => {
      if (error) reject(error);
      else resolve(own(new Stage(display.client, display.screen[0].root, bounds)));
      return true;
    }),
  );
}

/** The stage colour that fills a decoded frame; "other" when anything else shows in it. */
export function stageColourOf({ rgba }: Picture): StageColour | 'other' {
  const fills = (rgb: number) =>
    rgba.every(
      (value, i) =>
        i % 4 === 3 || Math.abs(value - ((rgb >> (16 - 8 * (i % 4))) & 255)) < VIDEO_ERROR,
    );
  return (Object.keys(COLOURS) as StageColour[]).find((name) => fills(COLOURS[name])) ?? 'other';
}

/** Shows `colour`, and returns once another program reads it on the screen at `area`'s corner. */
export async function showStage(desktop: Desktop, stage: Stage, colour: StageColour, area: Rect) {
  stage.show(colour);
  const corner = { ...area, width: 8, height: 8 };
  await until(
    `the ${colour} stage`,
    async () => stageColourOf(await desktop.screen.capture(corner)) === colour,
  );
}
