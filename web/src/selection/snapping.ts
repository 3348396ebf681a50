import type { WindowPosition } from '@/bridge';
import { contains, intersection, type Point, pageArea, type Rect, type Size, toPage } from './rect';

/** Each monitor is listed as a window beneath all real ones. */
const MONITOR_LEVEL = 0;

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

export function monitorsAmong(windows: SnapWindow[]): Rect[] {
  return windows.filter(({ level }) => level === MONITOR_LEVEL);
}

/**
 * The monitor that shows most of the area; the whole page when none is known. Between monitors of
 * different sizes the page has parts that no one can see.
 */
export function monitorOf(monitors: Rect[], area: Rect, page: Size): Rect {
  let best = { monitor: pageArea(page), share: 0 };
  for (const monitor of monitors) {
    const { width, height } = intersection(area, monitor);
    if (width * height > best.share) best = { monitor, share: width * height };
  }
  return best.monitor;
}

/** The topmost window under the pointer, as far as it lies on the page. */
export function windowAt(windows: SnapWindow[], pointer: Point, page: Size): SnapWindow | null {
  let top: SnapWindow | null = null;
  for (const candidate of windows) {
    if (contains(candidate, pointer) && (!top || candidate.level >= top.level)) top = candidate;
  }
  return top && { ...top, ...intersection(top, pageArea(page)) };
}
