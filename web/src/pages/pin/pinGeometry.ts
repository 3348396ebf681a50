import { clamp, HANDLES, type Handle, type Point, type Rect, type Size } from '@/selection';

// Every size here is that of the window, margin included, in logical pixels.
const MIN_SIDE = 150;
const MAX_FACTOR = 8;
const ZOOM_STEP = 0.1;

function toTenths(value: number): number {
  return Math.round(value * 10) / 10;
}

/** The smallest factor that keeps both sides at the minimum; a pin that starts smaller stays as it is. */
function minFactor(initial: Size): number {
  return Math.min(1, MIN_SIDE / Math.min(initial.width, initial.height));
}

export function sizeAtZoom(initial: Size, factor: number): Size {
  const limited = clamp(factor, minFactor(initial), MAX_FACTOR);
  // 150 / 290 * 290 is a hair below 150.
  const side = (length: number) => Math.floor(length * limited + 1e-6);
  return { width: side(initial.width), height: side(initial.height) };
}

/** The factor after one notch of the wheel. Zooming out never raises it. */
export function stepZoom(initial: Size, factor: number, direction: 1 | -1): number {
  const lowest = Math.min(factor, Math.max(ZOOM_STEP, toTenths(MIN_SIDE / initial.width)));
  return clamp(toTenths(factor + direction * ZOOM_STEP), lowest, MAX_FACTOR);
}

/** The window after a grip was dragged by `delta`: same proportions, opposite edges in place. */
export function dragGrip(initial: Size, start: Rect, grip: Handle, delta: Point): Rect {
  const sides = HANDLES[grip];
  const followsWidth = sides.y === 0 || (sides.x !== 0 && Math.abs(delta.x) > Math.abs(delta.y));
  const factor = followsWidth
    ? (start.width + sides.x * delta.x) / initial.width
    : (start.height + sides.y * delta.y) / initial.height;

  const size = sizeAtZoom(initial, factor);
  const moves = factor >= minFactor(initial);
  return {
    x: start.x + (moves && sides.x < 0 ? start.width - size.width : 0),
    y: start.y + (moves && sides.y < 0 ? start.height - size.height : 0),
    ...size,
  };
}
