import type { WindowPosition } from '@/bridge';
import { clipToPage, contains, type Point, type Rect, type Size, toPage } from './rect';

export interface SnapWindow extends Rect {
  title: string;
  /** Greater is nearer the top of the stack. */
  level: number;
}

export function snapWindows(positions: WindowPosition[], ratio: number): SnapWindow[] {
  return positions.map(([title, x, y, width, height, level]) => ({
    title,
    level,
    ...toPage({ x, y, width, height }, ratio),
  }));
}

/** The topmost window under the pointer, as far as it lies on the page. */
export function windowAt(windows: SnapWindow[], pointer: Point, page: Size): SnapWindow | null {
  let top: SnapWindow | null = null;
  for (const candidate of windows) {
    if (contains(candidate, pointer) && (!top || candidate.level >= top.level)) top = candidate;
  }
  return top && { ...top, ...clipToPage(top, page) };
}
