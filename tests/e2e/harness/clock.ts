import type { Desktop } from './desktop';
import type { Rect } from './geometry';
import type { Picture } from './picture';

const UNIT_SECONDS = 0.04;
const LEVELS = 8;
/** The clock goes round in this many units: 20 seconds. */
export const CLOCK_UNITS = LEVELS ** 3;
export const CLOCK_UNIT_MS = UNIT_SECONDS * 1000;

/**
 * Another program's frameless window whose colour is a running clock, one step every 40 ms: each
 * channel is a digit of eight levels, coarse enough to come through video encoding.
 */
export async function openClock(desktop: Desktop, { x, y, width, height }: Rect) {
  const digit = (place: number) => `16+32*mod(floor(T/${UNIT_SECONDS * place}),${LEVELS})`;
  const graph = [
    'color=s=8x8:r=50',
    'format=rgb24',
    `geq=r='${digit(1)}':g='${digit(LEVELS)}':b='${digit(LEVELS ** 2)}'`,
    `scale=${width}:${height}:flags=neighbor`,
  ].join(',');
  const title = 'running clock';
  const place = ['-noborder', '-left', x, '-top', y, '-window_title', title];
  // Without a graphics card, an accelerated renderer would take the processor from the recording.
  Object.assign(desktop.env, { SDL_RENDER_DRIVER: 'software' });
  const player = desktop.start('ffplay', '-loglevel', 'error', ...place, '-f', 'lavfi', graph);
  await desktop.windowTitled(title);
  return { close: player.stop };
}

/** What the clock showed in a frame, in its units. */
export function clockReading({ rgba, width, height }: Picture): number {
  const at = ((height >> 1) * width + (width >> 1)) * 4;
  const level = (value: number) => Math.min(LEVELS - 1, Math.max(0, Math.round((value - 16) / 32)));
  return level(rgba[at]) + LEVELS * level(rgba[at + 1]) + LEVELS ** 2 * level(rgba[at + 2]);
}
