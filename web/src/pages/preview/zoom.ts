import { clamp, type Size } from '@/selection';

const MIN_SCALE = 0.1;
const MAX_SCALE = 8;
const STEP = 0.1;

function settle(scale: number): number {
  return clamp(Math.round(scale * 100) / 100, MIN_SCALE, MAX_SCALE);
}

export function steppedScale(scale: number, direction: 1 | -1): number {
  return settle(scale + direction * STEP);
}

export function fitScale(picture: Size, area: Size): number {
  return clamp(
    Math.min(area.width / picture.width, area.height / picture.height),
    MIN_SCALE,
    MAX_SCALE,
  );
}

/** The slider spends its left half on 0 to 100 % and its right half on the rest. */
export function scaleAt(position: number): number {
  return settle(position <= 0.5 ? 2 * position : 1 + (position - 0.5) * 2 * (MAX_SCALE - 1));
}

export function sliderPosition(scale: number): number {
  return scale <= 1 ? scale / 2 : 0.5 + (scale - 1) / (2 * (MAX_SCALE - 1));
}

export function percentLabel(scale: number): string {
  // 1.15 * 100 is a hair below 115.
  return `${Math.floor(scale * 100 + 1e-6)}%`;
}
