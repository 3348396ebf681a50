import type { ColorPickerMode } from '@/bridge';
import { clamp, type Point, physicalLength, type Rect, type Size } from '@/selection';

export type Rgb = readonly [red: number, green: number, blue: number];

/** The magnifier shows a square of this many pixels a side. */
export const BLOCK = 12;
const POINTER_GAP = 15;

export function shownValue(colour: Rgb, mode: ColorPickerMode): string {
  if (mode === 'rgb') return colour.join(', ');
  return `#${colour.map((channel) => channel.toString(16).padStart(2, '0')).join('')}`.toUpperCase();
}

export function copiedValue(colour: Rgb, mode: ColorPickerMode): string {
  return mode === 'rgb' ? `rgb(${shownValue(colour, mode)})` : shownValue(colour, mode);
}

/** The block of the capture around the pointer, and the cell of that block which the pointer is on. */
export function magnifiedBlock(
  pointer: Point,
  ratio: number,
  capture: Size,
): { origin: Point; cell: Point } {
  const along = (position: number, length: number) => {
    const pixel = clamp(physicalLength(position, ratio, Math.floor), 0, length - 1);
    const origin = clamp(pixel - BLOCK / 2, 0, length - BLOCK);
    return { origin, cell: pixel - origin };
  };
  const x = along(pointer.x, capture.width);
  const y = along(pointer.y, capture.height);
  return { origin: { x: x.origin, y: y.origin }, cell: { x: x.cell, y: y.cell } };
}

/** Right of and below the pointer, or on its other side where the monitor ends. */
export function placeTooltip(pointer: Point, tooltip: Size, monitor: Rect): Point {
  const along = (position: number, length: number, limit: number) =>
    position + POINTER_GAP + length > limit
      ? position - POINTER_GAP - length
      : position + POINTER_GAP;
  return {
    x: along(pointer.x, tooltip.width, monitor.x + monitor.width),
    y: along(pointer.y, tooltip.height, monitor.y + monitor.height),
  };
}
