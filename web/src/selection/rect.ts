import type { Point, Rect, Size } from '@/bridge';

export type { Point, Rect, Size };

export const NO_RECT: Rect = { x: 0, y: 0, width: 0, height: 0 };

// The browser reports pointers in single precision, so at a fractional scale a whole device pixel
// comes back as 149.9999 and would be rounded down to its neighbour.
const POINTER_ERROR = 0.01;

export function clamp(value: number, low: number, high: number): number {
  return Math.max(low, Math.min(value, high));
}

export function isEmpty(size: Size): boolean {
  return size.width <= 0 || size.height <= 0;
}

/** Edges count as inside. */
export function contains(rect: Rect, { x, y }: Point): boolean {
  return x >= rect.x && x <= rect.x + rect.width && y >= rect.y && y <= rect.y + rect.height;
}

export function intersection(rect: Rect, area: Rect): Rect {
  const holdX = (x: number) => clamp(x, area.x, area.x + area.width);
  const holdY = (y: number) => clamp(y, area.y, area.y + area.height);
  const [x, y] = [holdX(rect.x), holdY(rect.y)];
  return { x, y, width: holdX(rect.x + rect.width) - x, height: holdY(rect.y + rect.height) - y };
}

/** The position nearest to `wanted` at which a box of that size lies inside the area. */
export function keepInside(wanted: Point, size: Size, area: Rect): Point {
  return {
    x: clamp(wanted.x, area.x, area.x + area.width - size.width),
    y: clamp(wanted.y, area.y, area.y + area.height - size.height),
  };
}

export function pageArea({ width, height }: Size): Rect {
  return { x: 0, y: 0, width, height };
}

function mapRect({ x, y, width, height }: Rect, convert: (value: number) => number): Rect {
  return { x: convert(x), y: convert(y), width: convert(width), height: convert(height) };
}

export function physicalLength(length: number, ratio: number, round = Math.round): number {
  return round(length * ratio + POINTER_ERROR);
}

export function toPhysical(rect: Rect, ratio: number, round = Math.round): Rect {
  return mapRect(rect, (value) => physicalLength(value, ratio, round));
}

export function toPage(rect: Rect, ratio: number): Rect {
  return mapRect(rect, (value) => value / ratio);
}

export function pointerPosition(event: { clientX: number; clientY: number }): Point {
  return { x: event.clientX, y: event.clientY };
}

/** The style that lays a positioned element exactly over the rectangle. */
export function rectStyle({ x, y, width, height }: Rect) {
  return { left: x, top: y, width, height };
}
