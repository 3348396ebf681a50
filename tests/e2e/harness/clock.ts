import type { Desktop } from './desktop';
import type { Rect } from './geometry';
import type { Picture } from './picture';
import { stageColourOf } from './stage';
import { until } from './until';

const LEVELS = 8;
/** The clock goes round in this many units: 20 seconds. */
export const CLOCK_UNITS = LEVELS ** 3;
export const CLOCK_UNIT_MS = 40;

/**
 * Another program's frameless window whose colour is a running clock, one step every `unitMs`
 * (40 ms unless told): each channel is a digit of eight levels, coarse enough to come through
 * video encoding.
 */
export async function openClock(
  desktop: Desktop,
  { x, y, width, height }: Rect,
  unitMs = CLOCK_UNIT_MS,
) {
  const digit = (place: number) => `16+32*mod(floor(T/${(unitMs / 1000) * place}),${LEVELS})`;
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

/** How far `later` is ahead of `earlier`, in units. */
export function clockUnitsBetween(earlier: number, later: number): number {
  return (later - earlier + CLOCK_UNITS) % CLOCK_UNITS;
}

/**
 * Watches the screen as a recording's countdown leaves it, where it showed over `middle` of the
 * stage: the clock's reading at `clock` on the first look that found the countdown gone, and the
 * moment of that look.
 */
export async function clockAsCountdownLeaves(desktop: Desktop, clock: Rect, middle: Rect) {
  const left = Math.min(clock.x, middle.x);
  const top = Math.min(clock.y, middle.y);
  const both = {
    x: left,
    y: top,
    width: Math.max(clock.x + clock.width, middle.x + middle.width) - left,
    height: Math.max(clock.y + clock.height, middle.y + middle.height) - top,
  };
  const within = (area: Rect) => ({ ...area, x: area.x - left, y: area.y - top });
  const look = async () => {
    const screen = await desktop.screen.capture(both);
    const seenAt = performance.now();
    return {
      reading: clockReading(screen.crop(within(clock))),
      countdown: stageColourOf(screen.crop(within(middle))) === 'other',
      seenAt,
    };
  };
  await until('the countdown', async () => (await look()).countdown);
  const gone = await until(
    'the countdown to end',
    async () => {
      const now = await look();
      return !now.countdown && now;
    },
    { interval: 0, timeout: 10_000 },
  );
  return { reading: gone.reading, seenGoneAt: gone.seenAt };
}
